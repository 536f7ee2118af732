"""What backdrops are painted with, on a canvas of 1920 by 1080. Scenery has no ink outline, so figures stand out."""
