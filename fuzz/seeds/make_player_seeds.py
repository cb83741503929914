#!/usr/bin/env python3
"""Seeds of the packed player's readers: zip archives (platform_zip), packed
player files (reactsim_payload) and event programs (reactplay_executor).
Run from anywhere; writes into fuzz/corpus/<harness>/."""
import io
import os
import stat
import struct
import zipfile

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def put(harness, name, data):
    d = os.path.join(CORPUS, harness)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def archive(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.compress_type = method
            if mode:
                info.create_system = 3
                info.external_attr = mode << 16
            z.writestr(info, data)
    return buf.getvalue()


def zip_seeds():
    put("platform_zip", "seed_resources", archive([
        ("res/allyp.txt", "H2O(液体)\r\n".encode("gb18030"), 0),
        ("res/balance/", b"", 0),
        ("res/balance/b_weight_5.bmp", b"BM" + bytes(60), 0),
        ("sound/drop.wav", b"RIFF" + bytes(40), 0)]))
    put("platform_zip", "seed_backslashes", archive([("res\\allfcs.txt", b"x" * 300, 0)]))
    put("platform_zip", "seed_stored", archive([("a.txt", b"abc", 0), ("b/c.txt", b"", 0)], zipfile.ZIP_STORED))
    for i, bad in enumerate(["../x", "/abs/x", "C:\\x", "res/../../x"]):
        put("platform_zip", "seed_escape_%d" % i, archive([("ok.txt", b"ok", 0), (bad, b"evil", 0)]))
    put("platform_zip", "seed_link", archive([("l", b"/etc", stat.S_IFLNK | 0o777), ("l/x", b"x", 0)]))
    put("platform_zip", "seed_no_zip", b"ZIPAB")
    good = archive([("t.txt", b"q" * 5000, 0)])
    put("platform_zip", "seed_damaged", good[:40] + bytes([good[40] ^ 0x55]) + good[41:])
    put("platform_zip", "seed_cut", good[: len(good) // 2])


def packed(stub, arch, text):
    return stub + struct.pack("<i", len(arch)) + arch + struct.pack("<i", len(text)) + text + struct.pack("<i", len(stub))


def payload_seeds():
    put("reactsim_payload", "seed_small", packed(b"\x7fELF" + bytes(96), b"ZIPAB", b"xyz"))
    put("reactsim_payload", "seed_empty_parts", packed(b"", b"", b""))
    put("reactsim_payload", "seed_archive", packed(bytes(200), archive([("res/allyp.txt", b"abc", 0)]),
                                                 "化学实验\r\n".encode("gb18030")))
    ok = packed(bytes(1000), b"ZIPAB", b"xyz")
    put("reactsim_payload", "seed_trailer_999", ok[:-4] + struct.pack("<i", 999))
    put("reactsim_payload", "seed_trailer_1001", ok[:-4] + struct.pack("<i", 1001))
    put("reactsim_payload", "seed_negative", bytes(1000) + struct.pack("<i", -1) + b"ZIPAB" + struct.pack("<i", 3) + b"xyz"
        + struct.pack("<i", 1000))
    put("reactsim_payload", "seed_short", b"\x01\x02\x03")


def executor_seeds():
    programs = {
        "seed_loop": "循环1:当(n<3)成立\nn=n+1\n结束循环1\n",
        "seed_if_false": "判断1:如果(n>5)则执行\nn=1\n结束判断1\nm=2\n",
        "seed_no_end": "判断1:如果(n>5)则执行\nn=1\n",
        "seed_english": "if n>1\nendif\n",
        "seed_restart": "m=m+1\n 循环1:当(n<3)成立\nn=n+1\n结束循环1\n",
        "seed_forever": "n=n+1\n结束循环2\n",
        "seed_statements": "简单发声\n暂停\n停止计数=5\n注释 说明\n//x\n\n重新运行\n退出\n",
        "seed_labels": "判断1:如果(n>5和m<1)则执行\n结束判断12\nn=2\n结束判断1\n循环10:当(n<0或m>9)成立\n结束循环1\n",
        "seed_bad_heads": "判断1如果(n>5)\n循环1:当n<3\n判断2:(n>1\n",
        "seed_long": "n=" + "1+" * 60 + "1\n",
    }
    for i, (name, text) in enumerate(programs.items()):
        put("reactplay_executor", name, bytes([i % 3]) + text.encode("gb18030"))


if __name__ == "__main__":
    zip_seeds()
    payload_seeds()
    executor_seeds()
