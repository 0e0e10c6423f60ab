#!/usr/bin/env python3
"""Checks the handbook folder: every link and picture of every page leads to
a file of the handbook (and to an anchor that exists), every language has
the same pages as the English one, each page says its language, and each
page's language bar leads to the same page in every other language.

usage: check_handbook.py HANDBOOK_DIR
Prints each fault and exits 1 when there is any."""
import html.parser
import os
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links = []  # (attribute value, line)
        self.language_links = []  # (lang, href) of links marked with a language
        self.ids = set()
        self.lang = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "a" and "name" in attrs:
            self.ids.add(attrs["name"])
        for key in ("href", "src"):
            if attrs.get(key) is not None:
                self.links.append((attrs[key], self.getpos()[0]))
        if tag == "a" and attrs.get("lang") and attrs.get("href"):
            self.language_links.append((attrs["lang"], attrs["href"]))


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def check(root):
    root = os.path.realpath(root)
    faults = []
    pages = {}
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(".html"):
                path = os.path.join(folder, name)
                try:
                    pages[path] = parse(path)
                except (UnicodeDecodeError, OSError) as e:
                    faults.append(f"{path}: cannot read: {e}")
    if not pages:
        return [f"{root}: no pages"]

    for path, page in sorted(pages.items()):
        rel = os.path.relpath(path, root)
        language = rel.split(os.sep)[0]
        if page.lang != language:
            faults.append(f"{rel}: <html lang> is {page.lang!r}, the folder says {language!r}")
        for link, line in page.links:
            url = urllib.parse.urlsplit(link)
            if url.scheme or url.netloc:
                # Pages outside the handbook are not ours to check offline.
                continue
            target = os.path.realpath(os.path.join(os.path.dirname(path), urllib.parse.unquote(url.path))) \
                if url.path else path
            where = f"{rel}:{line}: {link}"
            if os.path.commonpath([root, target]) != root:
                faults.append(f"{where}: leads out of the handbook")
            elif not os.path.isfile(target):
                faults.append(f"{where}: no such file")
            elif url.fragment:
                anchors = pages[target].ids if target in pages else set()
                if url.fragment not in anchors:
                    faults.append(f"{where}: no anchor #{url.fragment}")

    languages = sorted(d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)))
    for path, page in sorted(pages.items()):
        rel = os.path.relpath(path, root)
        language, _, name = rel.partition(os.sep)
        bar = {(lang, os.path.realpath(os.path.join(os.path.dirname(path), urllib.parse.urlsplit(href).path)))
               for lang, href in page.language_links}
        for other in languages:
            twin = os.path.join(root, other, name)
            if other != language and os.path.isfile(twin) and (other, twin) not in bar:
                faults.append(f"{rel}: no link to {other}/{name} in the language bar")

    english = {os.path.relpath(p, os.path.join(root, "en")) for p in pages if os.path.relpath(p, root).startswith("en" + os.sep)}
    if "index.html" not in english:
        faults.append("en/index.html is missing")
    for language in languages:
        if language == "en":
            continue
        own = {os.path.relpath(p, os.path.join(root, language)) for p in pages
               if os.path.relpath(p, root).startswith(language + os.sep)}
        for missing in sorted(english - own):
            faults.append(f"{language}/{missing}: missing (the English handbook has it)")
        for extra in sorted(own - english):
            faults.append(f"{language}/{extra}: not in the English handbook")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
