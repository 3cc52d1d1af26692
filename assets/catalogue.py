"""Everything that the build makes. Each module of pictures/ lists its own in a `PICTURES` folder."""

import importlib
import pkgutil

import fonts
import pictures
import sounds
from pipeline.sheets import sheet_outputs

PICTURES = [picture
            for module in pkgutil.iter_modules(pictures.__path__)
            for picture in importlib.import_module(f"pictures.{module.name}").PICTURES]


def outputs():
    loose = [picture.output() for picture in PICTURES]
    return sheet_outputs(PICTURES) + loose + sounds.outputs() + fonts.outputs()
