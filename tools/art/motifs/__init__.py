"""The hand-drawn motifs that every icon is composed of. Each fills -50 to 50 about the origin."""
