#!/usr/bin/env python3
"""A small stand-in for the cloud web service and its file server, for tests.

Listens on 127.0.0.1 on a port chosen by the system and prints "PORT <n>" as
its first line, and "FILE <name>" for every file asked for. Serves the login page with a form token, checks the posted
form, sets the login cookie, serves the data-list pages of a scenario and the
recordings named in it. Runs until it is terminated.

The recordings are made by the project's own .rvd writer: the caller writes
them into the folder --recordings names (FakeCloudService does), one for each
sample width, and each served file is one of them with its name and file id
in its header's record-name and project fields, so that every file differs.
"""
import argparse
import http.server
import os
import secrets
import sys
import threading
import time
import urllib.parse

TOKEN = "tok-" + secrets.token_hex(6)
COOKIE = "remember-" + secrets.token_hex(8)

# name, data address, file id, project, date, maximum 1, maximum 2, size
NORMAL_PAGES = [
    [
        ("alpha.rvd", "group1/M00/00/a&b=c+d%e", "101", "Quarry North", "2023-05-01",
         "  10.5,\n   20 ,3,x  ", "1,2,3,y", "12KB"),
        ("beta.rvd", "group1/M00/00/b", "102", "Tunnel 7", "2023-05-20",
         "7.5", " 4,\t5,6,z ", "20KB"),
    ],
    [
        ("gamma #1.rvd", "group1/M00/00/c?d", "103", "Quarry North", "2023-06-02",
         "1,1,1,a", "2,2,2,b", "8KB"),
        ("delta.rvd", "group1/M00/00/d", "104", "Tunnel 7", "2023-06-15 08:00",
         "3,3,3,c", "4,4,4,d", "9KB"),
    ],
    [
        ("epsilon.rvd", "group1/M00/00/e", "105", "Quarry North", "2023-07-30",
         "5,5,5,e", "6,6,6,f", "30KB"),
    ],
]

DOWNLOAD_PAGES = [[
    ("ok_one.rvd", "g/1", "201", "P", "2023-01-01", "1", "2", "1KB"),
    ("ok_two.rvd", "g/2", "202", "P", "2023-01-02", "1", "2", "1KB"),
    ("slow_one.rvd", "g/3", "203", "P", "2023-01-03", "1", "2", "1KB"),
    ("slow_two.rvd", "g/4", "204", "P", "2023-01-04", "1", "2", "1KB"),
    ("failonce_one.rvd", "g/5", "205", "P", "2023-01-05", "1", "2", "1KB"),
    ("truncated_one.rvd", "g/6", "206", "P", "2023-01-06", "1", "2", "1KB"),
    ("missing_one.rvd", "g/7", "207", "P", "2023-01-07", "1", "2", "1KB"),
    ("nolength_one.rvd", "g/8", "208", "P", "2023-01-08", "1", "2", "1KB"),
    ("rvdshort_one.rvd", "g/9", "209", "P", "2023-01-09", "1", "2", "1KB"),
    ("rvdwhole_one.rvd", "g/10", "210", "P", "2023-01-10", "1", "2", "1KB"),
    ("rvdlying_one.rvd", "g/11", "211", "P", "2023-01-11", "1", "2", "1KB"),
    ("rvdsized_one.rvd", "g/12", "212", "P", "2023-01-12", "1", "2", "1KB"),
    ("w24_one.rvd", "g/13", "213", "P", "2023-01-13", "1", "2", "1KB"),
    ("w16_one.rvd", "g/14", "214", "P", "2023-01-14", "1", "2", "1KB"),
    ("empty_one.rvd", "g/15", "215", "P", "2023-01-15", "1", "2", "1KB"),
    ("html_one.rvd", "g/16", "216", "P", "2023-01-16", "1", "2", "1KB"),
    ("cutsmall_one.rvd", "g/17", "217", "P", "2023-01-17", "1", "2", "1KB"),
    ("htmlonce_one.rvd", "g/18", "218", "P", "2023-01-18", "1", "2", "1KB"),
    ("broken_one.rvd", "g/19", "219", "P", "2023-01-19", "1", "2", "1KB"),
]]

# Names are times of day: the same name turns up in two projects, and twice
# in one project on two days.
TWIN_PAGES = [[
    ("093015.rvd", "g/t1", "401", "Quarry North", "2023-05-01", "1", "2", "1KB"),
    ("101500.rvd", "g/t2", "402", "Quarry North", "2023-05-01", "1", "2", "1KB"),
    ("093015.rvd", "g/t3", "403", "Tunnel 7", "2023-05-02", "1", "2", "1KB"),
    ("093015.rvd", "g/t4", "404", "Tunnel 7", "2023-05-09", "1", "2", "1KB"),
]]

HOSTILE_PAGES = [[
    ("../x.rvd", "g/h1", "301", "P", "2023-01-01", "1", "2", "1KB"),
    ("a/b.rvd", "g/h2", "302", "P", "2023-01-01", "1", "2", "1KB"),
    ("bad\r\nname.rvd", "g/h3", "303", "P", "2023-01-01", "1", "2", "1KB"),
    ("..\\y.rvd", "g/h4", "304", "P", "2023-01-01", "1", "2", "1KB"),
    ("fine.rvd", "g/h5", "305", "P", "2023-01-01", "1", "2", "1KB"),
]]

# A name with a right-to-left override in it, which would turn the rest of
# its line round, and one in a right-to-left script, which is just a name.
DIRECTION_PAGES = [[
    ("RLO\u202eX_5_20240801.rvd", "g/r1", "501", "P", "2024-08-01", "1", "2", "1KB"),
    ("\u05e9\u05dc\u05d5\u05dd_5.rvd", "g/r2", "502", "P", "2024-08-01", "1", "2", "1KB"),
]]

# Names that differ only by characters of no width, one in a script that
# needs its joiner, and projects holding a right-to-left override and a
# backslash.
INVISIBLE_PAGES = [[
    ("zw\u200b_1_20240807.rvd", "g/z1", "701", "\u202eProjRLO", "2024-08-07", "1", "2", "34KB"),
    ("zw_1_20240807.rvd", "g/z2", "702", "Site\\B", "2024-08-07", "1", "2", "50KB"),
    ("zw\u2060\ufeff\u00ad_2_20240807.rvd", "g/z3", "703", "\u202eProjRLO", "2024-08-07", "1", "2", "1KB"),
    ("\u0915\u094d\u200d\u0937_3_20240807.rvd", "g/z4", "704", "Site\\B", "2024-08-07", "1", "2", "1KB"),
]]

# Twenty 24-bit recordings of about 60 KB each, more than a small disk holds.
FILL_PAGES = [[
    (f"long24_{i:02d}.rvd", f"g/f{i}", str(600 + i), "P", "2024-08-02", "1", "2", "60KB") for i in range(1, 21)
]]


def large_page(count):
    """One page of `count` rows, about 330 bytes each, as a big account's list
    comes: twenty projects, dates over three years, every name different."""
    rows = []
    for i in range(count):
        project = f"Quarry {i % 20:02d} North Face"
        day = 20210101 + (i % 3) * 10000 + (i // 3 % 12) * 100 + i % 28
        date = f"{day // 10000}-{day // 100 % 100:02d}-{day % 100:02d}"
        rows.append((f"{date}_site-{i % 20:02d}_point-{i % 7}_blast-{i:06d}.rvd",
                     f"group1/M00/{i % 256:02X}/{i:06d}/rBAAC2{i:08d}", str(100000 + i), project, date,
                     f"{i % 97 + 0.125:.3f}, {i % 89 + 0.5:.3f}, {i % 83:.3f}, {i % 50 + 10}Hz",
                     f"{i % 79:.3f},{i % 73:.3f},{i % 71:.3f},{i % 40 + 5}Hz", f"{96 + i % 400}KB"))
    return [rows]


def cut_page(count):
    """One page of `count` recordings that each end at a length of their own,
    sent without a length, then one the server no longer has and one whose
    error status comes with a reason phrase of 2,000 characters and no blank."""
    rows = [(f"cut_{i:03d}.rvd", f"g/c{i}", str(1000 + i), "P", "2024-09-01", "1", "2", "5KB") for i in range(count)]
    rows.append(("missing_cut.rvd", "g/cm", "998", "P", "2024-09-01", "1", "2", "5KB"))
    rows.append(("longphrase_one.rvd", "g/cl", "999", "P", "2024-09-01", "1", "2", "5KB"))
    return [rows]


SCENARIOS = {
    "normal": NORMAL_PAGES,
    "downloads": DOWNLOAD_PAGES,
    "hostile": HOSTILE_PAGES,
    "twins": TWIN_PAGES,
    "directions": DIRECTION_PAGES,
    "invisibles": INVISIBLE_PAGES,
    "fill": FILL_PAGES,
    "large": "large",
    "cuts": "cuts",
    "endless": None,
    "repeat": None,
    "offsite": None,
    "nolink": None,
    "notoken": None,
}

SLOW_CHUNKS = 400
# The head's record-name and project fields: UTF-16LE, 25 characters and a NUL.
RECORD_NAME_AT = 83
PROJECT_AT = 31
TEXT_FIELD_BYTES = 52
HTML_PAGE = "<html><body><h1>Site maintenance</h1><p>Please come back later.</p></body></html>"
# A status line's reason phrase is Latin-1 text of any length.
LONG_PHRASE = ("Overloaded" * 200)[:2000]
# Where each "cut_" recording ends: after its own number of bytes.
CUT_BASE_BYTES = 1000


def template_for(name):
    """The written recording a name is served from: 24- and 16-bit samples (a
    short and a long 24-bit one) for the names that ask for them, 32-bit words
    for every other."""
    if name.startswith("w24_"):
        return "packed24.rvd"
    if name.startswith("long24_"):
        return "long24.rvd"
    if name.startswith("w16_"):
        return "packed16.rvd"
    return "words32.rvd"


def text_field(text):
    return text[:25].encode("utf-16-le").ljust(TEXT_FIELD_BYTES, b"\0")


def recording_bytes(templates, name, fid):
    data = bytearray(templates[template_for(name)])
    data[RECORD_NAME_AT:RECORD_NAME_AT + TEXT_FIELD_BYTES] = text_field(name)
    data[PROJECT_AT:PROJECT_AT + TEXT_FIELD_BYTES] = text_field(fid)
    return bytes(data)


def row_html(row):
    name, address, fid, project, date, max1, max2, size = row
    return (
        f'<tr class="data-row" data-url="{address}" data-fid="{fid}">\n'
        f'  <td class="data-td" colspan="2">{name}</td>\n'
        f'  <td>{project}</td>\n  <td class="date">{date}</td>\n'
        f'  <td>{max1}</td>\n  <td>{max2}</td>\n  <td>{size}</td>\n</tr>\n'
    )


def page_html(rows, next_link):
    # A link before the rows: only the last link after them is the next page.
    head = '<html><body><a href="/help">help</a>\n<table>\n'
    links = '<a href="/data/data-list-page?page=1">1</a>\n'
    if next_link is not None:
        links += f'<a class="next" href="{next_link}">next</a>\n'
    return head + "".join(row_html(r) for r in rows) + "</table>\n" + links + "</body></html>"


def login_html(with_token):
    if not with_token:
        return "<html><form></form></html>"
    return ('<html><form><input id="csrf_token" name="csrf_token" '
            f'type="hidden" value="{TOKEN}"></form></html>')


def write_pages(folder):
    """Writes the login page and the list pages as served, to seed the fuzz search."""
    os.makedirs(folder, exist_ok=True)
    pages = {"login.html": login_html(True)}
    for number, rows in enumerate(NORMAL_PAGES, start=1):
        last = number == len(NORMAL_PAGES)
        pages[f"list_{number}.html"] = page_html(rows, "#" if last else f"/data/data-list-page?page={number + 1}")
    pages["list_hostile.html"] = page_html(HOSTILE_PAGES[0], "#")
    for name, text in pages.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as out:
            out.write(text)


class Service(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, scenario, user, password, cookie, rows, recordings, port=0):
        super().__init__(("127.0.0.1", port), Handler)
        self.cookie = cookie
        self.scenario = scenario
        self.user = user
        self.password = password
        self.pages = SCENARIOS[scenario]
        if self.pages == "large":
            self.pages = large_page(rows)
        elif self.pages == "cuts":
            self.pages = cut_page(rows)
        self.templates = {}
        for name in ("packed24.rvd", "long24.rvd", "packed16.rvd", "words32.rvd"):
            path = os.path.join(recordings or "", name)
            if os.path.exists(path):
                with open(path, "rb") as template:
                    self.templates[name] = template.read()
        self.files = {}
        for page in self.pages or []:
            for row in page:
                self.files.setdefault(row[0], []).append((row[1], row[2]))
        self.failed_once = set()
        self.lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass

    def send_text(self, status, text, headers=(), phrase=None):
        body = text.encode("utf-8")
        self.send_response(status, phrase)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        for key, value in headers:
            self.send_header(key, value)
        self.end_headers()
        self.wfile.write(body)

    def logged_in(self):
        return f"remember_token={self.server.cookie}" in self.headers.get("Cookie", "")

    def do_POST(self):
        if self.path != "/auth/login":
            return self.send_text(404, "no")
        length = int(self.headers.get("Content-Length", "0"))
        form = urllib.parse.parse_qs(self.rfile.read(length).decode("utf-8"),
                                     keep_blank_values=True, strict_parsing=False)
        ok = (form.get("username") == [self.server.user]
              and form.get("password") == [self.server.password]
              and form.get("csrf_token") == [TOKEN])
        if not ok:
            return self.send_text(200, "<html>wrong login</html>")
        self.send_text(302, "<html>redirect</html>",
                       [("Location", "/"), ("Set-Cookie", f"remember_token={self.server.cookie}; Path=/")])

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/auth/login":
            return self.send_text(200, login_html(self.server.scenario != "notoken"))
        if url.path == "/data/data-list-page":
            if not self.logged_in():
                return self.send_text(403, "forbidden")
            page = int(urllib.parse.parse_qs(url.query).get("page", ["1"])[0])
            return self.send_list_page(page)
        return self.send_file(urllib.parse.unquote(url.path[1:]),
                              urllib.parse.parse_qs(url.query, keep_blank_values=True))

    def send_list_page(self, page):
        scenario = self.server.scenario
        if scenario == "endless":
            return self.send_text(200, page_html([], f"/data/data-list-page?page={page + 1}"))
        if scenario == "repeat":
            return self.send_text(200, page_html([], "/data/data-list-page?page=2"))
        if scenario == "offsite":
            return self.send_text(200, page_html([], "//elsewhere.invalid/data/data-list-page"))
        if scenario == "nolink":
            return self.send_text(200, "<html><table></table></html>")
        pages = self.server.pages
        if page < 1 or page > len(pages):
            return self.send_text(404, "no page")
        last = page == len(pages)
        next_link = "#" if last else f"/data/data-list-page?page={page + 1}"
        return self.send_text(200, page_html(pages[page - 1], next_link))

    def first_request(self, name):
        with self.server.lock:
            first = name not in self.server.failed_once
            self.server.failed_once.add(name)
        return first

    def send_file(self, name, query):
        # Each file request is told on the output, so a test can see which came.
        # One request at a time: print writes the text and the line end apart,
        # so two at once could run together on one line.
        with self.server.lock:
            print(f"FILE {name}", flush=True)
        listed = self.server.files.get(name, [])
        uri, fid = query.get("uri", [None])[0], query.get("fid", [None])[0]
        if (uri, fid) not in listed or query.get("id") != ["1002"]:
            return self.send_text(404, "no such file")
        if name.startswith("missing_"):
            return self.send_text(404, "gone")
        if name.startswith("failonce_") and self.first_request(name):
            return self.send_text(500, "try again")
        if name.startswith("broken_"):
            return self.send_text(500, "out of order")
        if name.startswith("longphrase_"):
            return self.send_text(500, "out of order", phrase=LONG_PHRASE)
        if name.startswith("html_") or (name.startswith("htmlonce_") and self.first_request(name)):
            # An error page that says it is a success.
            return self.send_text(200, HTML_PAGE)
        data = recording_bytes(self.server.templates, name, fid)
        if name.startswith("cutsmall_"):
            data = data[:100]
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if name.startswith("rvdlying_"):
            # Half the real length; the whole recording follows all the same.
            self.send_header("Content-Length", str(len(data) // 2))
        elif not name.startswith(("nolength_", "rvdshort_", "rvdwhole_", "empty_", "cutsmall_", "cut_")):
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        try:
            if name.startswith("empty_"):
                # The connection drops right after the headers.
                self.close_connection = True
                return
            if name.startswith("cutsmall_"):
                self.wfile.write(data)
                self.close_connection = True
                return
            if name.startswith("cut_"):
                # The end of the connection ends the body: no error, a
                # recording short of what its header counts.
                self.wfile.write(data[:CUT_BASE_BYTES + int(name[4:7])])
                self.close_connection = True
                return
            if name.startswith(("truncated_", "rvdshort_")):
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            if name.startswith("slow_"):
                step = len(data) // SLOW_CHUNKS
                for i in range(SLOW_CHUNKS):
                    self.wfile.write(data[i * step:(i + 1) * step])
                    self.wfile.flush()
                    time.sleep(0.1)
                self.wfile.write(data[SLOW_CHUNKS * step:])
                return
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenario", default="normal", choices=sorted(SCENARIOS))
    parser.add_argument("--user", default="engineer")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--cookie", default=COOKIE, help="value of the login cookie")
    parser.add_argument("--rows", type=int, default=30000,
                        help="rows of the large scenario's one page, recordings cut short in the cuts scenario")
    parser.add_argument("--recordings", metavar="FOLDER",
                        help="the written recordings the files are served from")
    parser.add_argument("--port", type=int, default=0,
                        help="port to listen on (chosen by the system unless told), for a client built to use it")
    parser.add_argument("--write-pages", metavar="FOLDER",
                        help="write the pages as served into FOLDER and end")
    args = parser.parse_args()
    if args.write_pages:
        write_pages(args.write_pages)
        return 0
    service = Service(args.scenario, args.user, args.password, args.cookie, args.rows, args.recordings, args.port)
    print(f"PORT {service.server_address[1]}", flush=True)
    service.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
