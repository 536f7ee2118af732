"""The monsters and bosses, each a figure of its own."""
