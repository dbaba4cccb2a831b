// The download of later chapters, for a build whose `Data.build.isWWW` is set. The shipped build holds all its levels.
{
  // This chapter and all after it, the coin chapters included, come in the bundle.
  firstChapterI: 15,
  // Raise it whenever the bundle changes: players' caches go by address and version.
  version: 1,
  address: '',
}
