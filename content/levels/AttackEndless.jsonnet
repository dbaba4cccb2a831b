// Nothing stands here: the spawner of templates/endless brings the skyway and a backdrop with it.
[]
