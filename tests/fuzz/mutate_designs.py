#!/usr/bin/env python3
"""Writes designs made from seed designs by changes to their element tree, for
a fuzz target's replay driver (run with -runs=0 over the output folder).

Unlike the driver's byte mutations, nearly every input stays well-formed XML
and reaches the design reader: objects moved into other objects' children
(walls into walls), classes swapped, elements repeated or dropped, ids made
equal or given characters a file cannot hold, links to themselves, values at
and beyond their limits. The classes swapped in and nested are the room's own
and every class the seeds hold (the catalogue's, for catalogue designs); an
object is also put into a copy of itself (a part nested in a part of its own
class), and a value that names an object is made to name another object of
the design or the object itself.

Seeds are .xml files; one that holds a whole design document (ZEL2_Document)
is mutated in its object space and written whole.

    mutate_designs.py <seed folder or file>... --out <folder> [--count N] [--seed S] [--in-turn]

With --in-turn the seeds are taken one after the other (every seed as often
as the count allows) instead of at random.
"""
import argparse
import copy
import os
import random
import sys
import xml.etree.ElementTree as ET

CLASSES = ["std_wall", "std_wall_obj", "std_box_obstacle", "std_wall_obstacle", "std_geometry_obstacle"]
NUMBERS = ["0", "-1", "1", "2147483647", "-2147483648", "99999999999", "1e308", "-1e308", "nan", "inf",
           "1 2", "1 2 3", "0 0 0", "-5 -5 -5", "", "x", "0.5", "4", "5", "65536"]
ID_TEXTS = ["A", "W1", "x\x01", "\x02", "caf\u00e9", "caf\udce9", " ", "a&b", "A\x1f", "\ufffe"]


def objects_of(root):
    """Object elements: the children of mb_walls, mb_objects and mb_children."""
    found = []
    for holder in root.iter():
        if holder.tag in ("mb_walls", "mb_objects", "mb_children"):
            found.extend(list(holder))
    return found


def parent_map(root):
    return {child: parent for parent in root.iter() for child in parent}


def move_into_children(root, r):
    objs = objects_of(root)
    if len(objs) < 2:
        return
    mover, holder = r.sample(objs, 2)
    parents = parent_map(root)
    if mover in holder.iter() or holder in mover.iter():
        return
    parents[mover].remove(mover)
    children = holder.find("mb_children")
    if children is None:
        children = ET.SubElement(holder, "mb_children")
    children.append(mover)


def swap_class(root, r):
    objs = objects_of(root)
    if objs:
        r.choice(objs).tag = r.choice(CLASSES)


def repeat_element(root, r):
    parents = parent_map(root)
    elements = [e for e in root.iter() if e is not root]
    if elements:
        e = r.choice(elements)
        p = parents[e]
        p.insert(list(p).index(e), copy.deepcopy(e))


def drop_element(root, r):
    parents = parent_map(root)
    elements = [e for e in root.iter() if e is not root]
    if elements:
        e = r.choice(elements)
        parents[e].remove(e)


def equal_ids(root, r):
    ids = [e for e in root.iter("mb_id")]
    if len(ids) >= 2:
        a, b = r.sample(ids, 2)
        b.text = a.text if r.random() < 0.5 else (a.text or "") + r.choice(["\x01", "\x1f", "\ufffe", ""])


def odd_id(root, r):
    ids = [e for e in root.iter("mb_id")]
    if ids:
        r.choice(ids).text = r.choice(ID_TEXTS)


def self_link(root, r):
    walls = [e for e in objects_of(root) if e.tag == "std_wall"]
    ids = [e.findtext("mb_id") for e in objects_of(root)]
    if walls:
        w = r.choice(walls)
        key = r.choice(["mb_next_wall", "mb_prev_wall"])
        target = w.find(key)
        if target is None:
            target = ET.SubElement(w, key)
        target.text = r.choice([w.findtext("mb_id") or "", r.choice(ids) or "", "nowhere"])


def odd_value(root, r):
    leaves = [e for e in root.iter() if len(e) == 0 and e is not root and e.tag != "mb_id"]
    if leaves:
        r.choice(leaves).text = r.choice(NUMBERS)


def deep_nesting(root, r):
    objs = objects_of(root)
    if not objs:
        return
    e = r.choice(objs)
    for _ in range(r.randint(2, 40)):
        children = e.find("mb_children")
        if children is None:
            children = ET.SubElement(e, "mb_children")
        inner = ET.SubElement(children, r.choice(CLASSES))
        ET.SubElement(inner, "mb_id").text = "n%d" % r.randint(0, 9)
        e = inner


def many_copies(root, r):
    objs = objects_of(root)
    if objs:
        e = r.choice(objs)
        parents = parent_map(root)
        for _ in range(r.randint(2, 50)):
            parents[e].append(copy.deepcopy(e))


def nest_in_own_copy(root, r):
    """An object put into a copy of itself: a part nested in a part of its own class."""
    objs = objects_of(root)
    if not objs:
        return
    e = r.choice(objs)
    inner = copy.deepcopy(e)
    children = e.find("mb_children")
    if children is None:
        children = ET.SubElement(e, "mb_children")
    children.append(inner)
    for id_element in inner.iter("mb_id"):
        id_element.text = (id_element.text or "") + "_nested%d" % r.randint(0, 999)


def relink(root, r):
    """A value naming an object made to name another object of the design, or the object holding it."""
    ids = [e.text for e in root.iter("mb_id") if e.text]
    if len(ids) < 2:
        return
    id_set = set(ids)
    holders = []
    for obj in objects_of(root):
        for leaf in obj:
            if len(leaf) == 0 and leaf.tag != "mb_id" and leaf.text in id_set:
                holders.append((obj, leaf))
    if not holders:
        return
    obj, leaf = r.choice(holders)
    own = obj.findtext("mb_id")
    leaf.text = own if (own and r.random() < 0.3) else r.choice(ids)


MUTATIONS = [move_into_children, move_into_children, swap_class, repeat_element, drop_element, equal_ids,
             odd_id, self_link, odd_value, odd_value, deep_nesting, many_copies, nest_in_own_copy,
             nest_in_own_copy, relink, relink, relink]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("seeds", nargs="+")
    parser.add_argument("--out", required=True)
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--in-turn", action="store_true")
    args = parser.parse_args()
    r = random.Random(args.seed)
    seeds = []
    for place in args.seeds:
        names = [place] if os.path.isfile(place) else [os.path.join(place, n) for n in sorted(os.listdir(place))]
        for name in names:
            if name.endswith(".xml"):
                try:
                    seeds.append(ET.parse(name).getroot())
                except ET.ParseError:
                    print("not XML, skipped: " + name, file=sys.stderr)
    # The classes of the seeds' objects join those of the room.
    for seed in seeds:
        for obj in objects_of(seed):
            if obj.tag not in CLASSES:
                CLASSES.append(obj.tag)
    os.makedirs(args.out, exist_ok=True)
    for n in range(args.count):
        root = copy.deepcopy(seeds[n % len(seeds)] if args.in_turn else r.choice(seeds))
        for _ in range(r.randint(1, 4)):
            r.choice(MUTATIONS)(root, r)
        text = ET.tostring(root, encoding="unicode")
        with open(os.path.join(args.out, "m%05d.xml" % n), "wb") as f:
            f.write(text.encode("utf-8", "surrogateescape"))
    print("%d designs from %d seeds written to %s" % (args.count, len(seeds), args.out))


if __name__ == "__main__":
    main()
