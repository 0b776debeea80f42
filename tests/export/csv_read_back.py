"""Reads every CSV file of an export with Python's csv module and compares each row, value for
value, with the same table of the export's database (NULL is an empty field; an integer is its
decimal text). Prints one line a table; exits 1 on the first difference."""
import csv
import sqlite3
import sys

folder, database = sys.argv[1], sys.argv[2]
db = sqlite3.connect(database)
tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
for table in tables:
    cursor = db.execute(f'SELECT * FROM "{table}" ORDER BY 1')
    header = [d[0] for d in cursor.description]
    want = [["" if v is None else str(v) for v in row] for row in cursor]
    with open(f"{folder}/{table}.csv", newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    if rows[0] != header:
        sys.exit(f"{table}.csv: header {rows[0]} is not {header}")
    got = rows[1:]
    if len(got) != len(want):
        sys.exit(f"{table}.csv: {len(got)} rows, the database has {len(want)}")
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            sys.exit(f"{table}.csv row {i + 1}: {g} is not {w}")
    print(f"{table}: {len(got)} rows alike")
