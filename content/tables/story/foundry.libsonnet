// What the hero and the guide say in the foundry chapters, by chapter; a chapter left out says nothing.
[]
