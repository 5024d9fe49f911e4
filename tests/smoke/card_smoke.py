#!/usr/bin/env python3
"""The real otpusk on a virtual X screen, driven by a real mouse and real keys.

Starts Xvfb on a display it picks itself, then otpusk on the sample workbook with a home, temporary
and runtime folders of its own, and walks a user's road with xdotool: open the first employee's card
by a double click, switch the calendar's view, click a day, type a day count, save the card, go back
to the list, save the workbook with Ctrl+S, type a letter as a day count, and close the program.
After every step it checks what the program shows: the window title (the open card's name, or the
workbook's away from a card, "*" while there are changes the workbook does not hold yet), the
colours of known places on the screen, the move's dialog Ctrl+M opens, and the files the save leaves. The walk works on a copy of
the workbook. And the program must still run.

Usage: card_smoke.py OTPUSK WORKBOOK. Exits 77 (skipped) without Xvfb or xdotool.
"""
import collections
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Seconds any one expectation may take (SMOKE_WAIT): a busy 2-core machine is slow.
WAIT = float(os.environ.get("SMOKE_WAIT", "60"))
POLL = 0.1

# Where things are in the program's 970 x 600 window (window coordinates).
FIRST_EMPLOYEE = (300, 185)          # the list grid's first data row, on the name
LATER_VIEW = (34, 227)               # the card's button for April to March
DAYS_OF_PERIOD_1 = (773, 137)        # the entitlement grid's "Дни" cell of period 1
SAVE = (731, 514)                    # "Сохр."
BACK_TO_LIST = (839, 514)            # "Список", in the place of "Отмена"
STATUS = (61, 488, 432, 46)          # the card's message line: x, y, width, height
CLOSE = (920, 30)                    # "Х", which ends the program
PARK = (480, 30)                     # a bare spot of the window's header for the pointer
CALENDAR = (61, 210)                 # the card calendar's top left corner


# A fresh home starts on the planning year 2013: the January view shows 2013, the later view April
# 2013 to March 2014, whatever years the workbook plans.


def calendar_cell(row, column):
    """The rectangle of a calendar cell: the month column is 121 px wide, the day columns 19, rows 21."""
    return (CALENDAR[0] + 121 + (column - 1) * 19, CALENDAR[1] + row * 21, 18, 20)


RED = (255, 0, 0)
WHITE = (255, 255, 255)
STATUS_BACKGROUND = (255, 248, 214)


def kind_colour(kind):
    """The colour the card gives a vacation kind: the last of these texts found in it decides."""
    colour = (166, 202, 240)
    for text, rgb in (("Осн", (3, 165, 32)), ("Доп", (0, 255, 0)), ("Вред", (255, 255, 0)),
                      ("Ненорм", (255, 128, 0)), ("Стаж", (253, 221, 138))):
        if text in kind:
            colour = rgb
    return colour


class Failure(Exception):
    pass


class Screen:
    """Pixels of the root window, read through Xlib: no screenshot tool is needed."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                    ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                    ("blue_mask", ctypes.c_ulong)]

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(Screen.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.POINTER(Screen.XImage), ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(Screen.XImage)]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)

    @staticmethod
    def _channel(pixel, mask):
        shift = (mask & -mask).bit_length() - 1
        return (pixel & mask) >> shift

    def colours(self, x, y, width, height):
        """Every pixel's colour of a rectangle of the screen, as (r, g, b)."""
        image = self.x.XGetImage(self.display, self.root, x, y, width, height, 0xFFFFFFFF, 2)
        if not image:
            raise Failure("cannot read the screen at %d,%d" % (x, y))
        try:
            masks = image.contents.red_mask, image.contents.green_mask, image.contents.blue_mask
            result = []
            for row in range(height):
                for column in range(width):
                    pixel = self.x.XGetPixel(image, column, row)
                    result.append(tuple(self._channel(pixel, m) for m in masks))
            return result
        finally:
            self.x.XDestroyImage(image)

    def background(self, x, y, width, height):
        """The colour most of a rectangle has: a cell's background, whatever its text and frame."""
        return collections.Counter(self.colours(x, y, width, height)).most_common(1)[0][0]


def run(*command, check=True):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            timeout=WAIT)
    if check and result.returncode != 0:
        raise Failure("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout.strip()


class Walk:
    def __init__(self, program, workbook, root):
        self.program = program
        self.workbook = workbook
        self.root = root
        self.xvfb = None
        self.otpusk = None
        self.window = None
        self.step = "start"

    # ---- the screen and the program ----

    def start_screen(self):
        # Xvfb picks a free display itself and says which: no two runs can race for one.
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.root, "xvfb.log"), "w"))
        os.close(write)
        number = b""
        deadline = time.monotonic() + WAIT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not say its display")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        self.screen = Screen(self.display)

    def start_program(self):
        env = dict(os.environ)
        folders = {}
        for name in ("home", "tmp", "runtime", "config", "data", "cache"):
            folders[name] = os.path.join(self.root, name)
            os.makedirs(folders[name], mode=0o700, exist_ok=True)
        env.update(HOME=folders["home"], TMPDIR=folders["tmp"], XDG_RUNTIME_DIR=folders["runtime"],
                   XDG_CONFIG_HOME=folders["config"], XDG_DATA_HOME=folders["data"],
                   XDG_CACHE_HOME=folders["cache"], DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                   LC_ALL="C.UTF-8")
        env.pop("SESSION_MANAGER", None)
        # The walk's places are those of the 2013 calendar; a first start would plan the year
        # being planned on today's date.
        settings = os.path.join(folders["config"], "otpusk")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "otpusk.conf"), "w") as conf:
            conf.write("[TMF]\nPlanningYear=2013\n")
        self.log = open(os.path.join(self.root, "otpusk.log"), "w")
        self.otpusk = subprocess.Popen([self.program, self.workbook], env=env, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        self.window = self.wait("the window shows", self.find_window)

    def find_window(self):
        self.alive()
        found = run("xdotool", "search", "--pid", str(self.otpusk.pid), check=False)
        for window in found.split():
            geometry = run("xdotool", "getwindowgeometry", "--shell", window, check=False)
            values = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
            if int(values.get("WIDTH", 0)) >= 900:
                return window
        return None

    def alive(self):
        if self.otpusk.poll() is not None:
            code = self.otpusk.returncode
            how = "signal %d" % -code if code < 0 else "exit status %d" % code
            raise Failure("the program ended (%s)" % how)

    def stop(self):
        for process in (self.otpusk, self.xvfb):
            if process and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # ---- what the user sees ----

    def origin(self):
        geometry = run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def title(self):
        return run("xdotool", "getwindowname", self.window)

    def visible_window(self, name):
        """The id of a visible window whose title holds `name` (a dialog beside the window), or ''."""
        found = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return found.splitlines()[0] if found else ""

    def colour(self, rect):
        left, top = self.origin()
        x, y, width, height = rect
        return self.screen.background(left + x, top + y, width, height)

    def wait(self, what, condition, timeout=None):
        """Polls until condition() gives something true; the program must run all the while."""
        timeout = WAIT if timeout is None else timeout
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            self.alive()
            try:
                last = condition()
            except Failure:
                raise
            except Exception as error:  # a window that is only just mapping
                last = error
            if last and not isinstance(last, Exception):
                return last
            time.sleep(POLL)
        raise Failure("%s: never happened within %d s (last seen: %r)" % (what, timeout, last))

    def expect_colour(self, what, rect, colour):
        seen = []

        def matches():
            seen.append(self.colour(rect))
            return seen[-1] == colour

        try:
            self.wait(what, matches)
        except Failure as failure:
            raise Failure("%s; the colour there was %s, not %s" % (failure, seen[-1:], colour))

    def expect_title(self, what, test):
        return self.wait(what, lambda: test(self.title()) and self.title())

    # ---- the user's hands ----

    def park(self):
        # Over the window (keys go where the pointer is, there being no window manager), but over
        # nothing that reacts to it.
        run("xdotool", "mousemove", "--window", self.window, str(PARK[0]), str(PARK[1]), check=False)

    def click(self, point, repeat=1):
        self.alive()
        run("xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1]))
        time.sleep(0.2)
        run("xdotool", "click", "--repeat", str(repeat), "--delay", "80", "1")
        if self.otpusk.poll() is None:
            self.park()

    def type(self, text):
        self.alive()
        run("xdotool", "type", "--delay", "80", text)

    def key(self, *names):
        self.alive()
        run("xdotool", "key", "--delay", "80", *names)


def first_employee(program, workbook, env):
    """The full name of the first employee of the first worksheet, as the program loads it, and the
    kind of his first period (the computation makes an empty one "Основной")."""
    lines = subprocess.run([program, "records", workbook], stdout=subprocess.PIPE, env=env, text=True,
                           timeout=WAIT, check=True).stdout.splitlines()
    for line in lines:
        fields = line.split("~")
        if len(fields) > 20:
            return fields[5], fields[18] or "Основной"
    raise Failure("the workbook has no employee")


def walk(w, name, kind):
    unsaved = lambda title: "*" in title.split(" — ")[0]
    workbook = os.path.basename(w.workbook)
    on_list = lambda title: title.split(" — ")[0].rstrip("*") == workbook

    w.step = "a double click opens the first employee's card"
    # The workbook may still be loading when the window first shows: the double click is repeated
    # until the card opens, and only a card that never opens fails.
    deadline = time.monotonic() + WAIT
    while not w.title().startswith(name):
        if time.monotonic() > deadline:
            raise Failure("the card never opened; the title is %r" % w.title())
        w.click(FIRST_EMPLOYEE, repeat=2)
        try:
            w.wait(w.step, lambda: w.title().startswith(name), timeout=5)
        except Failure:
            w.alive()
    w.expect_title(w.step, lambda t: t.startswith(name) and not unsaved(t))
    w.expect_colour("01.01.2013 is a holiday in the January view", calendar_cell(1, 2), RED)

    w.step = "the view button shows April to March"
    w.expect_colour("the second row is February, which has nothing in its third column", calendar_cell(2, 3), WHITE)
    w.click(LATER_VIEW)
    w.expect_colour(w.step + " (the holiday 01.05.2013 stands there now)", calendar_cell(2, 3), RED)

    w.step = "a click on 08.07.2013 starts period 1 there"
    july_8 = calendar_cell(4, 8)  # July, the fourth month of the view, begins on a Monday
    w.click((july_8[0] + 9, july_8[1] + 10))
    w.expect_colour(w.step, july_8, kind_colour(kind))
    w.expect_title(w.step + ", and the card has unsaved changes", unsaved)

    w.step = "typing 3 as the day count ends the period on 10.07.2013"
    w.click(DAYS_OF_PERIOD_1)
    w.type("3")
    w.expect_colour(w.step + " (11.07 is free)", calendar_cell(4, 11), WHITE)
    w.expect_colour(w.step + " (10.07 is in it)", calendar_cell(4, 10), kind_colour(kind))
    w.key("Return")

    w.step = "saving the card"
    w.click(SAVE)
    w.expect_title(w.step + " puts it into the schedule, which the workbook does not hold yet",
                   lambda t: t.startswith(name) and unsaved(t))

    w.step = "back to the list"
    w.click(BACK_TO_LIST)
    w.expect_title(w.step, lambda t: on_list(t) and unsaved(t))

    w.step = "Ctrl+S writes the workbook that is open and keeps it as it was beside it"
    original = open(w.workbook, "rb").read()
    w.key("ctrl+s")
    w.expect_title(w.step, lambda t: on_list(t) and not unsaved(t))
    backup = os.path.join(os.path.dirname(w.workbook), workbook.replace(".xls", ".bak.xls"))
    w.wait(w.step + " (the backup)", lambda: os.path.exists(backup) and open(backup, "rb").read() == original)
    w.wait(w.step + " (the workbook)", lambda: open(w.workbook, "rb").read() != original)

    w.step = "the saved card opens with the saved dates"
    w.click(FIRST_EMPLOYEE, repeat=2)
    w.expect_title(w.step, lambda t: t.startswith(name) and not unsaved(t))
    w.expect_colour(w.step + " (10.07)", calendar_cell(7, 10), kind_colour(kind))  # July in the January view

    w.step = "Ctrl+M opens the move of the current period beside the card, and Esc closes it unchanged"
    w.click(DAYS_OF_PERIOD_1)
    w.key("ctrl+m")
    dialog = w.wait(w.step, lambda: w.visible_window("Перенос периода 1"))
    # The dialog takes the keys once it has the focus, as a window manager gives it.
    run("xdotool", "windowfocus", "--sync", dialog, check=False)
    w.key("Escape")
    w.wait(w.step + " (closed)", lambda: not w.visible_window("Перенос периода 1"))
    w.expect_title(w.step + ", nothing is changed", lambda t: t.startswith(name) and not unsaved(t))

    w.step = "a letter typed as the day count is refused with a message"
    w.click(DAYS_OF_PERIOD_1)
    w.type("a")
    w.expect_colour(w.step, STATUS, STATUS_BACKGROUND)
    w.key("Return")
    w.expect_title(w.step + ", nothing is changed", lambda t: t.startswith(name) and not unsaved(t))
    w.type("1a")
    w.expect_title(w.step + " after a digit, which is applied", unsaved)
    w.key("Return")
    w.key("Escape")
    w.expect_title("Esc cancels", lambda t: t.startswith(name) and not unsaved(t))
    w.key("Escape")
    w.expect_title("a second Esc goes back to the list", lambda t: on_list(t) and not unsaved(t))

    w.step = "the program still runs"
    time.sleep(1.0)
    w.alive()

    w.step = "«Х» ends the program cleanly"
    w.click(CLOSE)
    deadline = time.monotonic() + WAIT
    while w.otpusk.poll() is None:
        if time.monotonic() > deadline:
            raise Failure("the program did not end")
        time.sleep(POLL)
    if w.otpusk.returncode != 0:
        raise Failure("the program ended with status %d" % w.otpusk.returncode)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    program, workbook = (os.path.abspath(a) for a in sys.argv[1:])
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("skipped: %s is not installed" % tool)
            return SKIP

    root = tempfile.mkdtemp(prefix="otpusk-smoke-")
    # The walk saves the workbook: it works on a copy of its own.
    copy = os.path.join(root, os.path.basename(workbook))
    shutil.copyfile(workbook, copy)
    workbook = copy
    w = Walk(program, workbook, root)
    try:
        env = dict(os.environ, HOME=root, TMPDIR=root, QT_QPA_PLATFORM="offscreen")
        name, kind = first_employee(program, workbook, env)
        w.start_screen()
        w.start_program()
        walk(w, name, kind)
        print("passed: every step of the walk showed what it should")
        return 0
    except Failure as failure:
        print("FAILED at «%s»: %s" % (w.step, failure), file=sys.stderr)
        return 1
    finally:
        w.stop()
        log = os.path.join(root, "otpusk.log")
        if os.path.exists(log) and os.path.getsize(log):
            sys.stderr.write("program output:\n" + open(log, errors="replace").read())
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
