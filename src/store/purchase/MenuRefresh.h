#pragma once

/// Brings the menu screens up to date after a grant. Each touches only screens that are open.
namespace ember::MenuRefresh {

void turnToHero(int playerI);
/// The tutorial depends on where the carousel stands.
void turnToHeroUnlessTeaching(int playerI);
/// Puts the wing on, and marks it as owned.
void selectWing(int wingI);
void markOwnedWings();
/// Makes it the fighting pet, also when the pet screen is closed.
void choosePet(int petI);
/// Makes it the fighting pet on the pet screen alone; elsewhere the fighting pet stays as it was.
void choosePetOnPetScreen(int petI);
/// Hides hero selection's entry to the one-yuan wing offer once that is bought.
void oneVipEntry();

}  // namespace ember::MenuRefresh
