// What the hero and the guide say in the bamboo chapters, by chapter; a chapter left out says nothing.
[]
