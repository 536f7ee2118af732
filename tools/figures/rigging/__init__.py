"""Turns drawings and poses into the atlases, skeletons and animations that the game reads."""
