"""The fonts: free faces from Debian's packages, under the names that the screens ask for."""

from pathlib import Path

from pipeline.outputs import BuildError, linked

SYSTEM_FONTS = Path("/usr/share/fonts")

FACES = {
    "Gudea-Bold.ttf": "truetype/crosextra/Carlito-Bold.ttf",
    "helvetica.ttf": "truetype/crosextra/Carlito-Regular.ttf",
}

# Tried in this order for a character that the face lacks. DejaVu has a poorer Arabic, so it comes late.
SCRIPTS = ["Devanagari", "Gurmukhi", "Arabic", "Bengali", "Gujarati", "Tamil", "Telugu", "Kannada", "Malayalam"]
FALLBACKS = [f"truetype/noto/NotoSans{script}-Regular.ttf" for script in SCRIPTS] + [
    "truetype/dejavu/DejaVuSans.ttf",
    "truetype/droid/DroidSansFallbackFull.ttf",  # Chinese and Japanese
]

# Only drawn into pictures. Without it rsvg-convert would quietly take another face.
TITLE_FACE = "opentype/roboto/slab/RobotoSlab-Bold.otf"


def outputs():
    for source in [*FACES.values(), *FALLBACKS, TITLE_FACE]:
        if not (SYSTEM_FONTS / source).exists():
            raise BuildError(f"{SYSTEM_FONTS / source} is missing: install the packages of tools/packages.txt")
    faces = [linked(f"fonts/{name}", SYSTEM_FONTS / source) for name, source in FACES.items()]
    fallbacks = [linked(f"fonts/fallback/{order:02}-{Path(source).name}", SYSTEM_FONTS / source)
                 for order, source in enumerate(FALLBACKS)]
    return faces + fallbacks
