#!/usr/bin/env python3
"""Writes the seed database files of the LoadDatabase fuzzer into corpus/.

A file named ok-* is one that a load must take; bad-* is one that it must
refuse with the read-error box. Run it again after changing a seed; the files
are committed, so building and testing never need it.
"""
import pathlib
import struct

FIELDS = [("Name", 40), ("Genre", 20), ("Calories", 4), ("ExchangeUnits", 4), ("Salt", 4),
          ("Reserved", 4), ("Ingredients", 400), ("Method", 1600), ("Memo", 200)]
RECORD = sum(width for _, width in FIELDS)
assert RECORD == 2276


def field(raw, width):
    """The field's bytes: the text as given, padded with spaces (never cut)."""
    assert len(raw) <= width, (raw, width)
    return raw + b" " * (width - len(raw))


def record(**values):
    out = b""
    for name, width in FIELDS:
        default = b"\0" * width if name == "Reserved" else b""
        out += field(values.get(name, default), width)
    assert len(out) == RECORD
    return out


def sjis(text):
    return text.encode("cp932")


def count(n):
    return struct.pack("<h", n)


ASCII = record(
    Name=b"Chicken curry", Genre=b"Curry", Calories=b"650", ExchangeUnits=b"8.1", Salt=b"3.2",
    Ingredients=b"chicken 400g\r\nonion 2\r\ncurry roux 1 box",
    Method=b"1. Fry the onion.\r\n2. Add the chicken and water.\r\n3. Stir in the roux.",
    Memo=b"Better the next day.")

# Full-width text, half-width katakana, the wave dash and the minus sign as
# Windows writes them (81 60 and 81 7C), and a Name that fills its 40 bytes.
JAPANESE = record(
    Name=sjis("肉じゃがと季節の野菜の炊き合わせ（秋冬）"), Genre=sjis("和食・煮物"),
    Calories=b"350", ExchangeUnits=b"4.4", Salt=b"2.5", Reserved=b"\0\0\0\0",
    Ingredients=sjis("じゃがいも　４個\r\n牛肉　２００ｇ\r\n玉ねぎ　１個\r\nしょうゆ　大さじ３"),
    Method=sjis("鍋に油を熱し、牛肉を炒める。\r\n野菜を加えて") + b"\x81\x60" +
    sjis("２０分煮る。") + sjis("ｶﾚｰ粉") + b"\x81\x7c" + sjis("少々"),
    Memo=sjis("一晩おくと味がしみる。"))
assert len(sjis("肉じゃがと季節の野菜の炊き合わせ（秋冬）")) == 40

# Bytes that are not code page 932: a two-byte character cut by the end of Name
# (its lead byte is the 40th byte) and its trail byte opening Genre, bytes that
# lead nothing (80, A0, FD-FF), NUL inside text, and a lead byte closing Memo.
BROKEN_TEXT = (b"A" * 39 + b"\x82" + b"\xa0" + b"\x80\xa0\xfd\xfe\xff" + b"Genre" + b"\0" * 9 +
               b"\x81\x81\x81\x82" + b"1\x002 " + b"\xfc\x40\xfc\xfc" + b"\xff\xff\xff\xff" +
               field(sjis("材料") + b"\x00\x81\x7f\x81\xfd", 400) +
               field(b"\xe0" * 3 + sjis("作り方"), 1600) + b" " * 199 + b"\x88")
assert len(BROKEN_TEXT) == RECORD

ZEROES = b"\0" * RECORD

SEEDS = {
    "ok-count0.dat": count(0),
    "ok-count0-leftover.dat": count(0) + ASCII,
    "ok-one-ascii.dat": count(1) + ASCII,
    "ok-one-japanese.dat": count(1) + JAPANESE,
    "ok-two-records.dat": count(2) + JAPANESE + ASCII,
    "ok-one-of-two.dat": count(1) + ASCII + JAPANESE,
    "ok-broken-text.dat": count(1) + BROKEN_TEXT,
    "ok-zero-record.dat": count(1) + ZEROES,
    "bad-empty.dat": b"",
    "bad-half-count.dat": b"\x01",
    "bad-negative-count.dat": count(-1),
    "bad-most-negative-count.dat": count(-32768),
    "bad-short-record.dat": count(1) + ASCII[:-1],
    "bad-count2-one-record.dat": count(2) + JAPANESE,
    "bad-count1001.dat": count(1001) + ASCII,
    "bad-count-max.dat": count(32767),
}

out = pathlib.Path(__file__).resolve().parent / "corpus"
out.mkdir(exist_ok=True)
for name, data in SEEDS.items():
    (out / name).write_bytes(data)
