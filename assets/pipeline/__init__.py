"""Turns the catalogue into files. Knows nothing of what the pictures show."""
