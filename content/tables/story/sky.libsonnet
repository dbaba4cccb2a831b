// What the hero and the guide say in the sky chapters, by chapter; a chapter left out says nothing.
[]
