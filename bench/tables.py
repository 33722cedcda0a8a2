"""The benchmarks' figures as text: medians of runs, and rows in columns."""

import statistics


def median(results, key):
    return statistics.median(r[key] for r in results)


def print_rows(rows):
    """Rows of text, the first column to the left, the others to the right."""
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join([row[0].ljust(widths[0])] +
                        [row[i].rjust(widths[i]) for i in range(1, len(row))]).rstrip())
