#!/usr/bin/env python3
"""Writes the packages' translations from the translation memory.

The memory (tools/translations/<lang>.json) is where translations are written; the .ts files are generated from it
so that every package, component and language reads a shared text the same way. For every non-English
packages/<P>/resources/translations/<P>_<lang>.ts this fills each message from the memory (a component's own
rendering first, then the common one, numerus forms for texts that count) and marks it finished; English keeps its
source texts and takes only its plural forms from en.json. It also writes
packages/<P>/resources/translations/glossary.tsv: the glossary terms that occur in the package's texts.
The host's own texts (platform/host/translations/vistrel-host_<lang>.ts) are filled from the same memory; the
glossary files are the packages' alone.

Exit status 1 (after writing everything it could) lists each package, language, component and source text that has
no usable translation, so a changed text cannot slip through untranslated. Running it twice changes nothing.
"""

import argparse
import glob
import html
import json
import os
import re
import sys

ENGLISH = "en"

# The host's own bundle: its folder in the source tree and the name its .ts files start with.
HOST_TRANSLATIONS = os.path.join("platform", "host", "translations")
HOST_BUNDLE = "vistrel-host"

# Qt's plural form count per language (Qt Linguist rules); languages not listed have two.
NUMERUS_FORMS = {"ja": 1, "ko": 1, "zh": 1, "zh_TW": 1, "hu": 1, "cs": 3, "pl": 3, "ru": 3, "hr": 3, "ro": 3}

PLACEHOLDER = re.compile(r"%L?\d+|%n")
TAG = re.compile(r"<[^<>]+>")

CONTEXT_BLOCK = re.compile(r"<context>\s*<name>([^<]*)</name>(.*?)</context>", re.S)
MESSAGE = re.compile(r'(<message(?P<numerus> numerus="yes")?>\s*<source>(?P<source>[^<]*)</source>\s*'
                     r'(?:<comment>(?P<comment>[^<]*)</comment>\s*)?)'
                     r'(?P<translation><translation[^>]*/>|<translation[^>]*>.*?</translation>)', re.S)
NUMERUS_FORM = re.compile(r"<numerusform>([^<]*)</numerusform>")


def escape(text):
    """Escapes text the way lupdate writes it, so lupdate's next run leaves the file alone."""
    out = []
    for char in text:
        if char == "&":
            out.append("&amp;")
        elif char == "<":
            out.append("&lt;")
        elif char == ">":
            out.append("&gt;")
        elif char == '"':
            out.append("&quot;")
        elif char == "'":
            out.append("&apos;")
        elif ord(char) < 0x20 and char not in "\n\r\t":
            out.append("&#x%x;" % ord(char))
        else:
            out.append(char)
    return "".join(out)


def markers(text):
    """The placeholders and rich-text tags a translation must carry unchanged (order may differ)."""
    return sorted(PLACEHOLDER.findall(text)), sorted(TAG.findall(text))


class Memory:
    """One language's translation memory."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as stream:
            data = json.load(stream)
        self.glossary = data.get("glossary", {})
        self.texts = data.get("texts", {})
        self.contexts = data.get("contexts", {})
        self.numerus = data.get("numerus", {})

    def text(self, context, source):
        value = self.contexts.get(context, {}).get(source)
        return value if value else self.texts.get(source)


def load_memories(memory_dir):
    memories = {}
    for path in sorted(glob.glob(os.path.join(memory_dir, "*.json"))):
        language = os.path.splitext(os.path.basename(path))[0]
        memories[language] = Memory(path)
    return memories


def translation_element(translation):
    if isinstance(translation, list):
        forms = "".join("            <numerusform>%s</numerusform>\n" % escape(form) for form in translation)
        return "<translation>\n%s        </translation>" % forms
    return "<translation>%s</translation>" % escape(translation)


def unfinished_element(old_element):
    """Keeps whatever a message already had, but marks it unfinished."""
    return re.sub(r'^<translation(?: type="[^"]*")?', '<translation type="unfinished"', old_element)


def problem_with(language, source, translation, numerus):
    """Why a memory entry cannot be used, or None."""
    if translation is None:
        return "no translation"
    if numerus:
        if not isinstance(translation, list) or len(translation) != NUMERUS_FORMS.get(language, 2):
            return "needs %d numerus forms" % NUMERUS_FORMS.get(language, 2)
        forms = translation
    else:
        forms = [translation]
    for form in forms:
        if not isinstance(form, str) or not form.strip():
            return "empty translation"
        source_placeholders, source_tags = markers(source)
        placeholders, tags = markers(form)
        if placeholders != source_placeholders or tags != source_tags:
            return "placeholders or tags differ from the source: %r" % form
    return None


def fill_ts(path, package, language, memory, problems):
    with open(path, encoding="utf-8") as stream:
        text = stream.read()

    def fill_context(context_match):
        context = html.unescape(context_match.group(1))

        def fill_message(message):
            source = html.unescape(message.group("source"))
            numerus = bool(message.group("numerus"))
            if language == ENGLISH and not numerus:
                return message.group(0)  # English is its own source; only its plural forms need writing
            translation = None
            if memory is not None:
                translation = memory.numerus.get(source) if numerus else memory.text(context, source)
            problem = problem_with(language, source, translation, numerus)
            if problem and numerus and memory is not None and memory.texts.get(source):
                problem = "counts a number: needs its plural forms under numerus, not texts"
            if problem:
                problems.append((package, language, context, source, problem))
                return message.group(1) + unfinished_element(message.group("translation"))
            return message.group(1) + translation_element(translation)

        body = MESSAGE.sub(fill_message, context_match.group(2))
        return context_match.group(0)[:context_match.start(2) - context_match.start(0)] + body + "</context>"

    filled = CONTEXT_BLOCK.sub(fill_context, text)
    if filled != text:
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(filled)


def package_languages(ts_dir, package):
    """The package's languages in its own order (its .ts files, sorted), English included."""
    prefix = package + "_"
    names = sorted(os.path.basename(p) for p in glob.glob(os.path.join(ts_dir, prefix + "*.ts")))
    return [name[len(prefix):-len(".ts")] for name in names]


def package_sources(ts_dir, package):
    """Every source text of the package, read from its English .ts."""
    with open(os.path.join(ts_dir, "%s_%s.ts" % (package, ENGLISH)), encoding="utf-8") as stream:
        return [html.unescape(s) for s in re.findall(r"<source>([^<]*)</source>", stream.read())]


def term_pattern(term):
    """Whole-word, case-insensitive, and blind to British/American spelling ("colour" finds "Color")."""
    words = []
    for word in re.split(r"(\W+)", term):
        if not word or not re.match(r"\w", word):
            words.append(re.escape(word).replace(r"\ ", r"\s+").replace(" ", r"\s+"))
            continue
        pattern = re.escape(word)
        pattern = re.sub(r"our$", "o(?:u)?r", pattern)
        pattern = re.sub(r"is(er|ing|ed|e)$", r"i[sz]\1", pattern)
        words.append(pattern)
    return re.compile(r"(?<!\w)" + "".join(words) + r"(?!\w)", re.I)


def glossary_terms(memory_dir, memories):
    terms_file = os.path.join(memory_dir, "glossary-terms.txt")
    if os.path.exists(terms_file):
        with open(terms_file, encoding="utf-8") as stream:
            return [line.strip() for line in stream if line.strip() and not line.startswith("#")]
    terms = set()
    for memory in memories.values():
        terms.update(memory.glossary)
    return sorted(terms)


def write_glossary(ts_dir, package, terms, memories, problems):
    languages = [lang for lang in package_languages(ts_dir, package) if lang != ENGLISH]
    sources = package_sources(ts_dir, package)
    rows = ["\t".join(["term"] + languages)]
    for term in terms:
        pattern = term_pattern(term)
        if not any(pattern.search(source) for source in sources):
            continue
        cells = [term]
        for language in languages:
            memory = memories.get(language)
            value = memory.glossary.get(term, "") if memory else ""
            if not value:
                problems.append((package, language, "glossary", term, "no glossary entry"))
            cells.append(value.replace("\t", " "))
        rows.append("\t".join(cells))
    path = os.path.join(ts_dir, "glossary.tsv")
    content = "\n".join(rows) + "\n"
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != content:
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(content)


def fill_bundle(ts_dir, bundle, memories, problems):
    """Fills every <bundle>_<lang>.ts of ts_dir from the memory."""
    for language in package_languages(ts_dir, bundle):
        path = os.path.join(ts_dir, "%s_%s.ts" % (bundle, language))
        fill_ts(path, bundle, language, memories.get(language), problems)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)), help="source tree")
    parser.add_argument("--memory", default=here, help="folder of <lang>.json and glossary-terms.txt")
    args = parser.parse_args()

    memories = load_memories(args.memory)
    terms = glossary_terms(args.memory, memories)
    problems = []
    for ts_dir in sorted(glob.glob(os.path.join(args.root, "packages", "*Package", "resources", "translations"))):
        package = os.path.basename(os.path.dirname(os.path.dirname(ts_dir)))
        fill_bundle(ts_dir, package, memories, problems)
        write_glossary(ts_dir, package, terms, memories, problems)
    host_dir = os.path.join(args.root, HOST_TRANSLATIONS)
    if os.path.isdir(host_dir):
        fill_bundle(host_dir, HOST_BUNDLE, memories, problems)

    if problems:
        print("Texts without a usable translation (%d):" % len(problems), file=sys.stderr)
        for package, language, context, source, problem in problems:
            print("  %s\t%s\t%s\t%r: %s" % (package, language, context, source, problem), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
