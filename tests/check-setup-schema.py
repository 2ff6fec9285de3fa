#!/usr/bin/env python3
"""Checks that the setup schema is a valid JSON Schema and that every sample setup meets it.

usage: check-setup-schema.py SCHEMA SAMPLES-FOLDER
"""
import json
import pathlib
import sys

import jsonschema

schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
samples = sorted(pathlib.Path(sys.argv[2]).glob("*.bumpwalk"))
if not samples:
    sys.exit(f"no samples in {sys.argv[2]}")
failed = False
for sample in samples:
    for error in validator.iter_errors(json.loads(sample.read_text(encoding="utf-8"))):
        print(f"{sample.name}: {error.json_path}: {error.message}")
        failed = True
sys.exit(1 if failed else 0)
