"""What all of the world's files share: their list record, packed texts, and the way they are written."""

import json


def listed(records):
    return {"items": list(records)}


def slug(name):
    return name.lower().replace(" ", "-").replace("'", "")


def slots(values):
    """A team's three-slot text."""
    return ",".join(value or "null" for value in (list(values) + [None] * 3)[:3])


def bundle(*rewards):
    """A reward bundle: JSON inside a text, from (key, quantity) pairs."""
    entries = [
        {"type": "currency" if key in ("Shard", "RainbowGem") else "item", "key": key, "quantity": quantity}
        for key, quantity in rewards
    ]
    return compact(entries)


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def trimmed(value):
    """The value without the fields that a reader would default anyway, and with tidy fractions."""
    if isinstance(value, dict):
        return {key: trimmed(field) for key, field in value.items() if field not in (0, "", None)}
    if isinstance(value, list):
        return [trimmed(item) for item in value]
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value.is_integer() else value
    return value


def laid_out(value, depth):
    """JSON with a line for each entry down to the given depth: small on disk, and still readable in a diff."""
    if depth > 0 and isinstance(value, dict) and value:
        lines = [f"{compact(key)}:{laid_out(field, depth - 1)}" for key, field in value.items()]
        return "{\n" + ",\n".join(lines) + "\n}"
    if depth > 0 and isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(compact(item) for item in value) + "\n]"
    return compact(value)


def write(path, value, depth):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(laid_out(trimmed(value), depth) + "\n", encoding="utf-8")
