"""The fonts: free faces from Debian's packages, under the names that the screens ask for."""

from pathlib import Path

from pipeline.outputs import linked

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")

FACES = {
    "Gudea-Bold.ttf": "crosextra/Carlito-Bold.ttf",
    "helvetica.ttf": "crosextra/Carlito-Regular.ttf",
}

# Tried in this order for a character that the face lacks. DejaVu has a poorer Arabic, so it comes late.
SCRIPTS = ["Devanagari", "Gurmukhi", "Arabic", "Bengali", "Gujarati", "Tamil", "Telugu", "Kannada", "Malayalam"]
FALLBACKS = [f"noto/NotoSans{script}-Regular.ttf" for script in SCRIPTS] + ["dejavu/DejaVuSans.ttf"]


def outputs():
    faces = [linked(f"fonts/{name}", SYSTEM_FONTS / source) for name, source in FACES.items()]
    fallbacks = [linked(f"fonts/fallback/{order:02}-{Path(source).name}", SYSTEM_FONTS / source)
                 for order, source in enumerate(FALLBACKS)]
    return faces + fallbacks
