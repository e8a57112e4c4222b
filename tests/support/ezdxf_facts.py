# What ezdxf (Debian's python3-ezdxf) reads of a DXF file, one fact a line:
# "audit <n>" (the audit's errors), "insert <name>" for each INSERT of the
# model space in order, "block <name>" for each block that is no layout and
# "entity <block> <type>" for each of its entities. A file ezdxf cannot read gives "error <why>".
import sys

try:
    import ezdxf
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:  # every failure of the reader is the test's finding
    print("error", str(e).replace("\n", " "))
    sys.exit(0)
print("audit", len(doc.audit().errors))
for insert in doc.modelspace().query("INSERT"):
    print("insert", insert.dxf.name)
for block in doc.blocks:
    if block.name.startswith("*"):
        continue
    print("block", block.name)
    for entity in block:
        print("entity", block.name, entity.dxftype())
