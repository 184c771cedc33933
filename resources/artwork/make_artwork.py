"""Draws all of the camera's pictures into the share folder, and a contact sheet of the strips to look at."""

import argparse
import re
from pathlib import Path

from PIL import Image, ImageDraw

import system_pictures
import templates
from canvas import Canvas
from image_files import flatten, to_palette, write_gif, write_png
from strips import STARTUP_PICTURES, STRIPS


def read_picture_ids(header):
    ids = {name: int(value) for name, value in re.findall(r"(IDP_\w+) = (\d+);", header.read_text())}
    unmatched = ids.keys() ^ {strip.name for strip in STRIPS}
    if unmatched:
        raise SystemExit(f"Not both in {header} and in strips.py: {', '.join(sorted(unmatched))}")
    return ids


def draw_strip(strip):
    width, height = strip.size
    image = Image.new("RGBA", (width * len(strip.frames), height))
    for index, frame in enumerate(strip.frames):
        canvas = Canvas(strip.size)
        strip.look(canvas, frame)
        image.paste(canvas.image(), (index * width, 0))
    return flatten(image, strip.matte)


def contact_sheet(pictures):
    """Lays the (id, picture, frame count) triples out in rows. Ticks above a strip mark where its frames meet."""
    width, gap, background = 1920, 14, (104, 124, 140)
    sheet = Image.new("RGB", (width, sum(picture.height + gap for _, picture, _ in pictures)), background)
    draw = ImageDraw.Draw(sheet)
    x = y = row_height = 0
    for picture_id, picture, frame_count in pictures:
        if picture.width > width:
            picture = picture.resize((width, picture.height * width // picture.width))
        if x + picture.width > width:
            x, y, row_height = 0, y + row_height, 0
        draw.text((x + 2, y + 2), f"{picture_id} ({frame_count})")
        for frame in range(1, frame_count):
            tick = x + frame * picture.width // frame_count
            draw.line((tick, y + gap - 4, tick, y + gap - 1), (255, 255, 255))
        sheet.paste(picture, (x, y + gap), picture)
        x += picture.width + gap
        row_height = max(row_height, picture.height + gap)
    return sheet.crop((0, 0, width, y + row_height))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("picture-ids", "modules", "phone-files", "contact-sheet"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    arguments = parser.parse_args()

    ids = read_picture_ids(arguments.picture_ids)
    pictures = [(ids[strip.name], draw_strip(strip)) for strip in STRIPS]
    for strip, (picture_id, picture) in zip(STRIPS, pictures):
        libraries = ["CameraRes.dll", *(["CameraStartup.dll"] if strip.name in STARTUP_PICTURES else [])]
        for library in libraries:
            path = arguments.modules / library / "OSDGIFSRC" / f"{picture_id}.gif"
            write_gif(path, to_palette(picture), transparent=True)

    windows = arguments.phone_files / "Windows"
    system_pictures.write_all(windows)
    templates.write_all(windows / "Default-Template.gif", arguments.phone_files / "My Documents" / "Templates")
    frame_counts = [len(strip.frames) for strip in STRIPS]
    write_png(arguments.contact_sheet, contact_sheet([(*pair, count) for pair, count in zip(pictures, frame_counts)]))


if __name__ == "__main__":
    main()
