"""The command-line tool's ``convert`` on pandas data frames whose column names are labels."""

import warnings

import numpy as np

from . import BUILT_IN_WEIGHTS, ConversionError, ConversionWarning, _core, check_conversion, convert

__all__ = ["convert_frame", "plan"]

_ERRORS = ("warn", "raise", "ignore")


def _targets(to):
    return [to] if isinstance(to, str) else list(to)


def plan(columns, to, source=None, weights=BUILT_IN_WEIGHTS):
    """Each target label with the column it is converted from, as (target, column name)
    pairs: `source` for every target, else the first label column whose formula
    shares an element other than oxygen with the target and converts to it.
    Raises ConversionError where a label is wrong or a target has no source,
    ValueError for refused weights."""
    columns = list(columns)
    _core.check_tables(weights, {})
    try:
        pairs = _core.plan_columns([str(c) for c in columns], _targets(to), source, weights)
    except ValueError as error:
        raise ConversionError(str(error), []) from None
    return [(target, columns[index]) for target, index in pairs]


def _column_values(column):
    """A column as convert() reads it: object columns as texts, numeric ones as numbers."""
    if column.dtype.kind in "biuf":
        return column.to_numpy(dtype=np.float64, na_value=np.nan)
    return column.to_numpy(dtype=object)


def _report(converted, frame, target, source_column, errors, values, weights):
    """Warns about or raises for the cells of one target that became NaN."""
    failed = np.flatnonzero(np.isnan(converted))
    if len(failed) == 0 or errors == "ignore":
        return
    if errors == "raise":
        row = failed[0]
        cell = "" if values[row] is None else values[row]
        findings = check_conversion(str(source_column), cell, target, weights)
        reasons = [f.message for f in findings if f.severity == "error"]
        message = reasons[0] if reasons else f"{cell!r} converts to no number."
        raise ConversionError(f"row {frame.index[row]!r}, column {source_column!r}: {message}", findings)
    rows = ", ".join(repr(r) for r in frame.index[failed[:3]])
    warnings.warn(f"{target}: {len(failed)} cell(s) of {source_column!r} not converted (rows {rows})",
                  ConversionWarning, stacklevel=3)


def convert_frame(df, to, source=None, digits=None, errors="warn", weights=BUILT_IN_WEIGHTS):
    """A copy of `df` with one float64 column appended per target label in `to`
    (a label or a list of labels), converted from its source column (see plan())
    under the atomic weights `weights` ("built-in" or "2021"; ValueError else).

    Object columns are read as texts with ".", numeric columns as numbers;
    `digits` as in qelcnv.convert(). A cell that cannot be converted becomes
    NaN: errors="warn" gives one ConversionWarning per target with the count
    and the first three row labels, "raise" raises ConversionError at the first
    such cell, "ignore" says nothing. `df` itself is left unchanged."""
    if errors not in _ERRORS:
        raise ValueError(f"errors must be one of {_ERRORS}, not {errors!r}")
    result = df.copy()
    for target, source_column in plan(df.columns, to, source, weights):
        values = _column_values(df[source_column])
        converted = convert(values, str(source_column), target, digits, weights)
        _report(converted, df, target, source_column, errors, values, weights)
        result[target] = converted
    return result
