// The empty level behind the menus. Loading it removes whatever a run has left.
[]
