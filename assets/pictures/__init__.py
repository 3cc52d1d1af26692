"""The pictures by name and size, one module for each screen or family."""
