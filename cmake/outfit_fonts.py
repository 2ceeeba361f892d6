#!/usr/bin/python3
"""Builds the program's Outfit font files from the @fontsource/outfit package.

The package ships each weight as two web subsets (latin and latin-ext) whose
family names carry the weight ("Outfit Medium"). For each weight we use, the
two subsets are merged into one TrueType file named family "Outfit" with the
weight as its style, so the program asks for "Outfit" and a weight.

usage: outfit_fonts.py <package files folder> <output folder>
"""
import os
import sys
import tempfile

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont

WEIGHTS = {400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold"}


def load(path):
    font = TTFont(path)
    font.flavor = None
    if "STAT" in font:  # the merger cannot merge it, and one weight needs none
        del font["STAT"]
    return font


def merged(files, weight, work):
    latin = load(os.path.join(files, f"outfit-latin-{weight}-normal.woff"))
    extended = load(os.path.join(files, f"outfit-latin-ext-{weight}-normal.woff"))
    have = set(latin.getBestCmap())
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[u for u in extended.getBestCmap() if u not in have])
    subsetter.subset(extended)
    a, b = os.path.join(work, "a.ttf"), os.path.join(work, "b.ttf")
    latin.save(a)
    extended.save(b)
    return Merger().merge([a, b])


def rename(font, style):
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 2, 4, 6, 16, 17)]
    for name_id, text in ((1, "Outfit"), (2, style), (4, f"Outfit {style}"), (6, f"Outfit-{style}"),
                          (16, "Outfit"), (17, style)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def main():
    files, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for weight, style in WEIGHTS.items():
            font = merged(files, weight, work)
            rename(font, style)
            font["OS/2"].usWeightClass = weight
            font.save(os.path.join(out, f"Outfit-{style}.ttf"))


if __name__ == "__main__":
    main()
