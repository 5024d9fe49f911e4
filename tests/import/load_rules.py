"""The load's rules for worksheet texts, written a second time for the xlrd checks: how a text
is kept inside a record line, and how a days, periods or kinds cell becomes five values."""


def record_safe(text):
    """The loader's form of a worksheet text inside a record line."""
    text = text.replace("\r\n", "\n").replace("~", "\u223c")
    text = "".join(" " if ord(c) < 32 else c for c in text)
    if text.count('"') % 2:
        i = text.rindex('"')
        text = text[:i] + "\u2033" + text[i + 1:]
    return text


def split_values(text, join_hyphens):
    """The load's reading of a days, periods or kinds cell: how many values it holds, and the
    first five of them (blank where it holds fewer)."""
    text = text.strip("".join(chr(c) for c in range(33)))
    text = "".join(" " if ord(c) < 32 else c for c in text)
    for _ in range(3):
        text = text.replace("  ", " ")
    if join_hyphens:
        text = text.replace(" - ", "-")
    values = [record_safe(v) for v in text.replace(" ", "~").split("~")]
    return len(values), (values + [""] * 5)[:5]
