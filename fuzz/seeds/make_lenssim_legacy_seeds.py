#!/usr/bin/env python3
"""Writes the seeds of the lenssim_legacy harness (converted documents of
earlier program versions) into fuzz/corpus/lenssim_legacy/: every kind of
record A to R, JPEG and BMP picture blocks, the empty document, the obsolete
kinds only, and damaged variants. The picture blocks reuse the platform
picture seeds (corpus/platform_jpeg, corpus/platform_bmp)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "..", "corpus")
OUT = os.path.join(CORPUS, "lenssim_legacy")

KINDS = "ABCDEFGHIJKLMNOPQR"


def record(kind, n=1):
    """The lines of one record of the kind (line 1 is the name)."""
    c = ["30", "60", "90"]
    return {
        "A": ["光源", "100", "100", "300", "100", "1.01"] + c,
        "B": ["四边形", "100", "100", "200", "160", "1.5"] + c + ["16711680", "1"],
        "C": ["三棱镜", "100", "100", "200", "100", "150", "50", "1.5"] + c + ["16711680", "0"],
        "D": ["凸透镜", "300", "300", "300", "200", "300", "400", "-0.5", "0.5", "120", "1.5"] + c + ["255", "1"],
        "E": ["凹透镜", "300", "300", "290", "200", "290", "400", "310", "200", "310", "400", "-0.5", "0.5",
              "150", "1.5", "10"] + c + ["255", "0"],
        "F": ["理想凸透镜", "400", "200", "400", "400", "100"] + c + ["", "", "", ""],
        "G": ["理想凹透镜", "450", "200", "450", "400", "80"] + c + ["", "", "", ""],
        "H": ["凸面镜", "500", "300", "550", "250", "550", "350", "-0.7853981", "0.7853981", "70"] + c,
        "I": ["凹面镜", "500", "300", "450", "250", "450", "350", "2.3561944", "3.9269908", "70"] + c,
        "J": ["平面镜", "100", "100", "300", "100"] + c,
        "K": ["辅助线", "50", "50", "250", "50"] + c + ["1", "0.5", "1"],
        "L": ["文字", "60", "400", "260", "440", "A<HC>B<HC><HC>C", "12", "宋体"] + c,
        "M": ["量角器", "380", "300", "300", "300", "380", "220"] + c + [""],
        "N": ["点光源"] + [""] * 11 + [str(n)] + [""] * (9 * n),
        "O": ["物体"] + [""] * 10,
        "P": ["平行光", "100", "200", "300", "200", "10", "1"] + c + [str(n)] + [""] * (9 * n),
        "Q": ["白屏"] + [""] * 8,
        "R": ["图片", "500", "50", "600", "130", "0", "16777215", "0"],
    }[kind]


def document(counts, frame=1, env="0", normals="1", reverse="0", pictures=(), formats=None, n=2):
    """A converted document: counts maps kind letters to record counts;
    pictures are the blocks of the kind R records, in order."""
    lines = ["光学文件", "5", ""]
    lines += [str(counts.get(k, 0)) for k in KINDS]
    lines += ["", "", "", ""]  # 21-24
    lines += ["40", "320", "", "0", normals, "", reverse, "", "", "", "", env, "", "", "", "", str(frame), "", "", ""]
    assert len(lines) == 45
    for k in KINDS:
        for i in range(counts.get(k, 0)):
            rec = record(k, n)
            if k == "R" and formats:
                rec[-1] = formats[i]
            lines += rec
    text = "\r\n".join(lines).encode("gb18030") + b"\r\n"
    blocks = b"".join(pictures)
    return text + blocks + struct.pack("<i", len(text)) + b"tvkm5qvrzn"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def put(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    jpeg = read(os.path.join(CORPUS, "platform_jpeg", "seed_baseline_colour.jpg"))
    bmp = read(os.path.join(CORPUS, "platform_bmp", "seed_24bit.bmp"))
    jpeg_block = struct.pack("<i", len(jpeg)) + jpeg
    bmp_block = struct.pack("<i", 0) + bmp
    every = {k: 1 for k in KINDS}
    put("seed_every_kind", document(every, pictures=[bmp_block]))
    put("seed_jpeg_then_bmp", document({"R": 2}, pictures=[jpeg_block, bmp_block], formats=["1", "0"]))
    put("seed_empty", document({}, frame=0, env="13158600", normals="0", reverse="1"))
    put("seed_obsolete_only", document({"N": 1, "O": 1, "Q": 1}, frame=0))
    put("seed_mirror_beam_picture", document({"J": 1, "P": 1, "R": 1}, pictures=[bmp_block], env="13224393"))
    # Damaged: the format number, a count past the lines, a cut picture block.
    ok = document({"J": 1})
    put("seed_format_4", ok.replace(b"\r\n5\r\n", b"\r\n4\r\n", 1))
    put("seed_count_past_end", document({"J": 1}).replace(b"\r\n1\r\n", b"\r\n99999\r\n", 1))
    whole = document({"R": 1}, pictures=[bmp_block])
    text_len = struct.unpack("<i", whole[-14:-10])[0]
    put("seed_picture_cut", whole[:text_len + 20] + whole[-14:])


if __name__ == "__main__":
    main()
