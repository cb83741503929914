#!/usr/bin/env python3
"""Writes the seed corpus of every harness into fuzz/corpus/<harness>/.

Seeds are small, valid inputs of each kind plus the inputs that found faults
(rebuilt here from their description). JPEG seeds come from libjpeg through
make_jpeg_seeds.c, compiled on the spot. Run from anywhere; existing files of
the same names are replaced, others are left alone (inputs the fuzzer found
and that were kept by hand).
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def put(harness, name, data):
    d = os.path.join(ROOT, harness)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("gb18030")
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


# ---- BMP -------------------------------------------------------------------

def bmp(w, h, bpp, pixels_row, palette=b"", header=40, compression=0, masks=b"", top_down=False, cut=None):
    row_bytes = ((w * bpp + 31) // 32) * 4
    rows = b"".join(pixels_row(y).ljust(row_bytes, b"\0") for y in range(h))
    if header == 12:
        info = struct.pack("<IHhHH", 12, w, h, 1, bpp)
    else:
        info = struct.pack("<IiiHHIIiiII", header, w, -h if top_down else h, 1, bpp, compression, len(rows),
                           2835, 2835, len(palette) // 4 if header != 12 else 0, 0)
        info = info.ljust(header, b"\0")
    off = 14 + len(info) + len(masks) + len(palette)
    data = b"BM" + struct.pack("<IHHI", off + len(rows), 0, 0, off) + info + masks + palette + rows
    return data if cut is None else data[:cut]


def bmp_runs(w, h, bpp, stream, palette):
    """A run-length coded BMP (compression 1 at 8 bits, 2 at 4), `stream` as stored."""
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bpp, 1 if bpp == 8 else 2, len(stream), 2835, 2835,
                       len(palette) // 4, 0)
    off = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", off + len(stream), 0, 0, off) + info + palette + stream


def bmp_seeds():
    grey4 = b"".join(bytes([i * 60, i * 60, i * 60, 0]) for i in range(4))
    put("platform_bmp", "seed_24bit.bmp", bmp(3, 2, 24, lambda y: bytes([y * 100, 50, 200] * 3)))
    put("platform_bmp", "seed_32bit_top_down.bmp", bmp(2, 2, 32, lambda y: bytes([1, 2, 3, 4] * 2), top_down=True))
    put("platform_bmp", "seed_8bit.bmp", bmp(5, 3, 8, lambda y: bytes([0, 1, 2, 3, y]), palette=grey4))
    put("platform_bmp", "seed_4bit.bmp", bmp(5, 2, 4, lambda y: bytes([0x12, 0x30, 0x10]), palette=grey4))
    put("platform_bmp", "seed_1bit.bmp", bmp(9, 2, 1, lambda y: bytes([0xA5, 0x80]), palette=grey4[:8]))
    # Runs, indices written out, line ends, a jump and the end, at 8 and 4 bits.
    put("platform_bmp", "seed_8bit_runs.bmp",
        bmp_runs(5, 3, 8, bytes([2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 1, 2, 0, 2, 3, 1, 1, 3, 0, 1]), grey4))
    put("platform_bmp", "seed_4bit_runs.bmp", bmp_runs(5, 2, 4, bytes([5, 0x12, 0, 0, 0, 3, 0x30, 0x20, 0, 1]), grey4))
    put("platform_bmp", "seed_16bit_565.bmp",
        bmp(3, 2, 16, lambda y: struct.pack("<3H", 0xF800, 0x07E0, 0x001F), compression=3,
            masks=struct.pack("<3I", 0xF800, 0x07E0, 0x001F)))
    put("platform_bmp", "seed_os2_core.bmp",
        bmp(2, 2, 24, lambda y: bytes([9, 8, 7] * 2), header=12))
    put("platform_bmp", "seed_v5_header.bmp", bmp(2, 1, 24, lambda y: bytes([1, 2, 3] * 2), header=124))
    # Fault 4's file: a header of 329730 x 78 with a few pixel bytes.
    put("platform_bmp", "fault_truncated_wide.bmp", bmp(329730, 78, 24, lambda y: b"", cut=54 + 64))


# ---- GIF -------------------------------------------------------------------

def gif(w, h, frames, screen=None):
    sw, sh = screen or (w, h)
    b = b"GIF89a" + struct.pack("<HHBBB", sw, sh, 0xF1, 0, 0)
    b += bytes([255, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0])
    for left, top, fw, fh, codes in frames:
        b += bytes([0x21, 0xF9, 4, 0x05, 10, 0, 3, 0])
        b += bytes([0x2C]) + struct.pack("<HHHHB", left, top, fw, fh, 0)
        acc, nbits, data = 0, 0, bytearray()
        for i, c in enumerate(codes):
            if i % 2 == 0:
                acc |= 4 << nbits
                nbits += 3
            acc |= c << nbits
            nbits += 3
            while nbits >= 8:
                data.append(acc & 0xFF)
                acc >>= 8
                nbits -= 8
        acc |= 5 << nbits
        nbits += 3
        while nbits > 0:
            data.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
        b += bytes([2, len(data)]) + bytes(data) + b"\0"
    return b + b";"


def gif_seeds():
    two = gif(2, 2, [(0, 0, 2, 2, [1, 2, 3, 0]), (0, 0, 2, 2, [3, 3, 1, 1])])
    put("platform_gif", "seed_two_frames.gif", two)
    put("platform_gif", "seed_offset_frame.gif", gif(1, 1, [(0, 0, 1, 1, [1]), (2, 1, 1, 1, [2])], screen=(4, 3)))
    put("platform_gif", "seed_no_trailer.gif", two[:-1])
    # Fault 5's file: a 4000 x 4000 screen and 40 one-pixel frames.
    put("platform_gif", "fault_large_screen_many_frames.gif",
        gif(1, 1, [(i, 0, 1, 1, [0]) for i in range(40)], screen=(4000, 4000)))


# ---- pictures by extension ---------------------------------------------------

EXT = {".bmp": 0, ".jpg": 1, ".gif": 2, ".png": 3, ".dat": 4, "": 5, ".jpeg": 6, ".dib": 7}


def png(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + b"".join(bytes([(x * 80) & 255, (y * 120) & 255, 90]) for x in range(w)) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def picture_seeds(jpeg_dir):
    small = bmp(3, 2, 24, lambda y: bytes([y * 100, 50, 200] * 3))
    put("platform_picture", "seed_bmp_as_bmp", bytes([EXT[".bmp"]]) + small)
    put("platform_picture", "seed_bmp_as_dat", bytes([EXT[".dat"]]) + small)
    put("platform_picture", "seed_gif_as_gif", bytes([EXT[".gif"]]) + gif(2, 1, [(0, 0, 2, 1, [1, 2])]))
    put("platform_picture", "seed_gif_unnamed", bytes([EXT[""]]) + gif(2, 1, [(0, 0, 2, 1, [1, 2])]))
    put("platform_picture", "seed_png", bytes([EXT[".png"]]) + png(3, 2))
    put("platform_picture", "seed_png_truncated", bytes([EXT[".png"]]) + png(3, 2)[:60])
    with open(os.path.join(jpeg_dir, "seed_baseline_grey.jpg"), "rb") as f:
        jpg = f.read()
    put("platform_picture", "seed_jpeg_as_jpg", bytes([EXT[".jpg"]]) + jpg)
    put("platform_picture", "seed_jpeg_as_dat", bytes([EXT[".dat"]]) + jpg)
    # Fault 4: a truncated BMP of 329730 x 78 under a name the layer does not know.
    put("platform_picture", "fault_truncated_bmp_unknown_name",
        bytes([EXT[".dat"]]) + bmp(329730, 78, 24, lambda y: b"", cut=54 + 64))


def jpeg_seeds():
    d = os.path.join(ROOT, "platform_jpeg")
    os.makedirs(d, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "make_jpeg_seeds")
        src = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_jpeg_seeds.c")
        subprocess.run(["cc", "-O1", "-o", exe, src, "-ljpeg"], check=True)
        subprocess.run([exe, d], check=True)
    # Fault 3's file: a small grey picture whose header declares 15107 x 10220;
    # its data stops at the end marker.
    with open(os.path.join(d, "seed_baseline_grey.jpg"), "rb") as f:
        data = bytearray(f.read())
    sof = data.index(b"\xff\xc0")
    data[sof + 5:sof + 9] = struct.pack(">HH", 10220, 15107)
    put("platform_jpeg", "fault_huge_stops_at_marker.jpg", bytes(data))
    return d


# ---- text readers ------------------------------------------------------------

def text_seeds():
    put("platform_ini", "seed_settings.ini",
        "; 设置\r\n[Main]\r\ncount=42\r\nMask=$1F\r\nratio = 2.5 \r\nname=\"  力学 \"\r\non=1\r\n"
        "[View]\r\nsize=-7\r\nbroken line\r\n[Empty]\r\n")
    put("platform_ini", "seed_lf_and_cr.ini", "top=1\n[a]\nx=0x10\r[b]\ny=1e5\n")
    # Faults 1 and 2: values the programs could not read (back).
    put("platform_ini", "fault_integer_out_of_range.ini", "[Main]\r\ncount=-9223372036854775808\r\n")
    put("platform_ini", "fault_largest_real.ini", "[Main]\r\nvalue=1.79769313486232E308\r\n")

    put("platform_language", "seed_english.lng",
        "; English texts\r\n[Texts]\r\n76=All multi-line notes are in use.\r\n221=\" volt\"\r\n"
        "15=Line\\none\\t\\\\\r\nabc=skipped\r\n[TForm1]\r\nForm1.Caption=Mechanics\r\nN2.Caption=&File\r\n"
        "RadioGroup1.Items.0=First\r\n")
    put("platform_language", "seed_chinese.lng", "1=文件\n[Texts]\n2=\"力学\"\n2=dup\n# comment\n[x\n")

    put("platform_lines", "seed_lines.txt", "one\r\ntwo\nthree\rname=value\r\nName=other\r\n=empty\r\n力学\r\n")
    put("platform_lines", "seed_no_final_break.txt", "a=1\nb")

    sep_dot, sep_comma = b"\x00", b"\x01"
    for name, sep, text in [
            ("seed_integer", sep_dot, "42"), ("seed_hex", sep_dot, " $FFFFFFFF "), ("seed_real", sep_dot, "-1.5e-3"),
            ("seed_comma_real", sep_comma, "-1,25E2"), ("seed_format", sep_dot, "#,##0.00;(0.0);'zero'"),
            ("fault_integer_magnitude", sep_dot, "-9223372036854775808"),
            ("fault_largest_real_text", sep_dot, "1.79769313486232E308")]:
        put("platform_numbers", name, sep + text.encode())
    put("platform_numbers", "fault_largest_real_raw", sep_dot + struct.pack("<d", sys.float_info.max))

    for i, p in enumerate(["res\\ground.pic", "sound.wav", "sub/pic.bmp", "../secret", "sub\\..\\..\\x",
                           "C:\\Windows\\x.exe", "http://127.0.0.1/a", "mailto:a@b", "文件.wav", "./a//b"]):
        put("platform_paths", "seed_%02d" % i, p)


# ---- event programs -------------------------------------------------------------

def program_seeds():
    programs = {
        "seed_conditions": "if1(x<0&&y>2||(A.x=0))\ny=y+1\nendif1\nif2(y>100)\nbeep\nendif2\n",
        "seed_functions": "y=pow(2;3)+sqrt(16)*sin(0)-abs(x)/exp(0)\ny=log10(100)+random(5)+clock(1)\n"
                          "y=1e-5+2E+3*(0-1)\ny=(1/3)*3\n",
        "seed_statements": "playsnd(ding.wav)\nopen(page2.exp)\nopen(http://127.0.0.1/)\nhide(A)\nshow(A)\n"
                           "drawdot(1+1,y*2)\npause\nstop\nrun\nexit\n",
        "seed_chinese_keywords": "判断1:如果(x<0和y>2)则执行\ny=y*2\n结束判断1\n简单发声\n注释 说明\n",
        "seed_failures": "if1(q>1)\nendif1\n",
        "seed_no_end": "if1(1>2)\ny=3\n",
        "seed_bad_assignment": "y=2*-3\n",
    }
    for i, (name, text) in enumerate(programs.items()):
        put("common_interp", name, bytes([i % 4]) + text.encode("gb18030"))
    # Fault 6: a condition nested 4000 levels deep.
    deep = "(1>0&&" * 4000 + "1>0" + ")" * 4000
    put("common_interp", "fault_deep_condition", b"\x01" + ("if1(" + deep + ")\nendif1\n").encode())
    # Fault 7: an expression nested thousands deep (80 KB).
    put("common_interp", "fault_deep_expression", b"\x01" + ("y=" + "1+(" * 26000 + "1" + ")" * 26000).encode())

    put("mechsim_program_host", "seed_clock_program", b"\x00" + "if1(t>1)\n闪照(A)\npause\nendif1\n".encode("gb18030"))
    put("mechsim_program_host", "seed_click_program", b"\x01" + b"open(next.mec)\nplaysnd(a.wav)\nrerun\n")
    put("mechsim_program_host", "seed_failing", b"\x00" + b"zz=1\n")


def main():
    bmp_seeds()
    gif_seeds()
    jpeg_dir = jpeg_seeds()
    picture_seeds(jpeg_dir)
    text_seeds()
    program_seeds()


if __name__ == "__main__":
    main()
