// What the hero and the guide say in the ice chapters, by chapter; a chapter left out says nothing.
[]
