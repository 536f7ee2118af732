"""The creatures that players own: a body and six parts, mixed by the game from their genes."""
