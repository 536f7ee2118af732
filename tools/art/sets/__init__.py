"""The sets of pictures. Each module's `pictures()` gives its pictures by resource path."""
