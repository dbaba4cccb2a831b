// What the hero and the guide say in the desert chapters, by chapter; a chapter left out says nothing.
[]
