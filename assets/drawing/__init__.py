"""The palette, and the shapes and figures that the pictures are made of."""
