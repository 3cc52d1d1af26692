"""SVG elements as text. Drawings are joined with `+`; y points down."""

import math
import re
import zlib
from html import escape

from drawing.palette import TEXT_FONT

_definitions = {}


def _value(value):
    return f"{value:.5g}" if isinstance(value, float) else value


def element(name, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{_value(value)}"' for key, value in attributes.items())
    return f"<{name}{listed}>{content}</{name}>"


def _define(name, content, **attributes):
    # Named after its content, so that a picture's text (and so its hash) doesn't depend on the other pictures.
    key = f"d{zlib.crc32(f'{name}{content}{attributes}'.encode()):x}"
    if key not in _definitions:
        _definitions[key] = element(name, content, id=key, **attributes)
    return f"url(#{key})"


def _stops(colours):
    """Spreads colours evenly; each is a colour or a (colour, opacity) pair."""
    pairs = [(colour, 1) if isinstance(colour, str) else colour for colour in colours]
    return "".join(element("stop", offset=index / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
                   for index, (colour, opacity) in enumerate(pairs))


def downward(*colours):
    return _define("linearGradient", _stops(colours), x2=0, y2=1)


def across(*colours):
    return _define("linearGradient", _stops(colours))


def outward(*colours, centre_y=0.5, reach=0.5):
    return _define("radialGradient", _stops(colours), cy=centre_y, r=reach)


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def inset(width, height, margin, fill, radius=0, **style):
    """A rectangle `margin` inside a box whose corners have the given radius."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, max(radius - margin, 0), **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def outline(colour, width):
    """The style of a shape with an edge: `circle(..., **outline(INK, 2))`."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def line(data, colour, width, **style):
    return path(data, "none", **outline(colour, width), **style)


def text(words, x, y, size, fill, font=TEXT_FONT, anchor="middle", **style):
    """Bold text on the baseline `y`."""
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, font_family=font, font_weight="bold",
                   text_anchor=anchor, **style)


def group(drawing, **style):
    return element("g", drawing, **style)


def place(drawing, x=0, y=0, scale=1, turn=0, **style):
    return group(drawing, transform=f"translate({x:.5g} {y:.5g}) rotate({turn:.5g}) scale({scale:.5g})", **style)


def mirrored(drawing, axis=0):
    return group(drawing, transform=f"translate({2 * axis} 0) scale(-1 1)")


def both_sides(drawing, axis=0):
    return drawing + mirrored(drawing, axis)


def around(drawing, count):
    """Copies turned evenly about the origin."""
    return "".join(place(drawing, turn=360 * index / count) for index in range(count))


def clipped(drawing, shape):
    return group(drawing, clip_path=_define("clipPath", shape))


def star_outline(points, outer, inner):
    corners = []
    for index in range(2 * points):
        radius, angle = (inner if index % 2 else outer), math.pi * index / points
        corners.append(f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}")
    return "M" + "L".join(corners) + "Z"


def viewport(drawing, x, y, width, height, scale):
    """The drawing cut to its own box."""
    return element("svg", drawing, x=x, y=y, width=width * scale, height=height * scale,
                   viewBox=f"0 0 {width} {height}")


def document(drawing, width, height):
    used = sorted(set(re.findall(r"url\(#(\w+)\)", drawing)))
    definitions = element("defs", "".join(_definitions[key] for key in used))
    return element("svg", definitions + drawing, xmlns="http://www.w3.org/2000/svg", width=width, height=height)
