"""Whole-rock recalculation on pandas data frames, as ``qelcnv-cli recalc`` does it: total iron, its split
into FeO and Fe2O3, the volatile-free analysis at 100 %, molecular and cation proportions, Mg#; the
standard igneous (CIPW) norm, as ``qelcnv-cli norm`` does it; and mineral formulae as ``qelcnv-cli mineral``
computes them."""

import warnings

import numpy as np
import pandas as pd

from . import BUILT_IN_WEIGHTS, ConversionError, ConversionWarning, Finding, _core, _require
from . import pandas as _pandas

__all__ = ["cipw", "cipw_columns", "recalc", "recalc_columns", "mineral_formula", "mineral_formula_columns"]

def _names(values, name):
    if values is None:
        return None
    items = [values] if isinstance(values, str) else list(values)
    for item in items:
        _require(item, name)
    return items


_BELOW_LIMIT = (None, "nan", "half", "zero", "limit")


def _below_limit(choice):
    """The engine's name of a choice for cells below a limit; None keeps them, so a row needing one fails."""
    _pandas._choice(choice, "below_limit", _BELOW_LIMIT)
    return "keep" if choice is None else choice


def _job(columns, fe_split, anhydrous, volatiles, molecular, cations, mg_number, weights, carry, decimal,
         negative_as_limit, default_unit, below_limit=None):
    """The engine's recalculation of the frame's columns; ConversionError when they hold no rock analysis."""
    if not isinstance(fe_split, str):
        fe_split = repr(float(fe_split))
    _require(weights, "weights")
    _pandas._choice(decimal, "decimal", _pandas._DECIMALS)
    if default_unit is not None:
        _require(default_unit, "default_unit")
    job = _core.RecalcJob(_pandas._unique_names(columns), fe_split, bool(anhydrous), _names(volatiles, "volatiles"),
                          _names(carry, "carry") or [], bool(molecular), bool(cations), bool(mg_number), weights,
                          decimal, bool(negative_as_limit), default_unit, _below_limit(below_limit))
    return _pandas._planned(job)


def recalc_columns(columns, fe_split="lemaitre-volcanic", anhydrous=True, molecular=False, cations=False,
                   mg_number=False, volatiles=None, carry=None, default_unit="%"):
    """The names of the columns recalc() answers for a frame with these column names."""
    return _job(columns, fe_split, anhydrous, volatiles, molecular, cations, mg_number, BUILT_IN_WEIGHTS, carry, ".",
                False, default_unit).columns()


def _report(frame, findings, errors, command="recalc", undone="not recalculated"):
    """Raises at the first row that could not be recalculated, or warns once about every row with findings."""
    if not findings or errors == "ignore":
        return
    row, first = findings[0]
    found = [Finding(*f) for _, tuples in findings for f in tuples]
    where = f"row {frame.index[row]!r}"
    failed = [r for r, tuples in findings if any(f[0] == "error" for f in tuples)]
    if errors == "raise" and failed:
        row = failed[0]
        tuples = next(t for r, t in findings if r == row)
        error = next(Finding(*f) for f in tuples if f[0] == "error")
        raise ConversionError(f"row {frame.index[row]!r}: {error.message}", [error])
    warnings.warn(ConversionWarning(
        f"{command}: {len(failed)} row(s) {undone}, {len(findings)} with findings "
        f"(rows {_pandas._rows(frame, [r for r, _ in findings])}); {where}: {Finding(*first[0]).message}",
        found[:100]), stacklevel=3)


def recalc(df, fe_split="lemaitre-volcanic", anhydrous=True, volatiles=None, molecular=False, cations=False,
           mg_number=False, weights=BUILT_IN_WEIGHTS, carry=None, errors="warn", decimal=".",
           negative_as_limit=False, default_unit="%", below_limit=None):
    """A new DataFrame (the index of `df`) with the columns ``qelcnv-cli recalc`` appends, named
    identically: "Iron from", "Fe2O3T % calc", "FeO/(FeO+Fe2O3)", "Total % analysed", with `anhydrous`
    "Total % volatile-free" and "<oxide> % adj" (else "Fe2O3 % split", "FeO % split"), with `molecular`
    "<oxide> mol/100 g" and "<oxide> mol %", with `cations` "<cation> cat/100 g", "<cation> cat" and
    "O mol/100 g", with `mg_number` "Mg#". `df` is left unchanged.

    The analysis is read from the column names as the tool reads headers (names without a unit as
    `default_unit`, wt %): oxides in any unit, FeO, Fe2O3, totals (FeOT, Fe2O3T), and the `volatiles`
    (default LOI, H2O, H2O+, H2O-, CO2); `carry` lists elements carried along as oxides ("Ba",
    "V=V2O3", "F"). `fe_split` is "lemaitre-volcanic", "lemaitre-plutonic", "as-analysed", a mass ratio
    FeO/(FeO+Fe2O3) (a number or its text) or "fe3=RATIO" for Fe3+/ΣFe. `weights` is "built-in" or "2021".

    `below_limit` chooses what a cell "<x" or "n.d." becomes, as ``--below-limit`` does: None (kept, so a
    row that needs it is not recalculated), "nan" (not given), "half" (x/2), "zero" (0, "n.d." too) or
    "limit" (x); "n.d." stays as written under "half" and "limit".

    A row that cannot be recalculated (no iron, no SiO2 for Le Maitre, a limit or text where an amount is
    needed) has NaN everywhere: errors="warn" gives one ConversionWarning with every finding, "raise" raises
    ConversionError at the first such row, "ignore" says nothing."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _job(df.columns, fe_split, anhydrous, volatiles, molecular, cations, mg_number, weights, carry, decimal,
               negative_as_limit, default_unit, below_limit)
    iron_from, values, findings = job.recalculate([_pandas._cells(df.iloc[:, i]) for i in job.source_columns()])
    _report(df, findings, errors)
    names = job.columns()
    result = pd.DataFrame({names[0]: np.array(iron_from, dtype=object)}, index=df.index)
    numbers = pd.DataFrame(values, index=df.index, columns=names[1:])
    return pd.concat([result, numbers], axis=1)


def _mineral_job(columns, group, oxygens, cations, fe3, weights, volatiles, decimal, negative_as_limit,
                 default_unit, below_limit=None):
    """The engine's mineral formulae of the frame's columns; ConversionError when they hold no analysis."""
    if group is not None:
        _require(group, "group")
    _require(fe3, "fe3")
    _require(weights, "weights")
    _pandas._choice(decimal, "decimal", _pandas._DECIMALS)
    if default_unit is not None:
        _require(default_unit, "default_unit")
    job = _core.MineralJob(_pandas._unique_names(columns), group or "", float(oxygens or 0), float(cations or 0),
                           fe3, _names(volatiles, "volatiles"), weights, decimal, bool(negative_as_limit),
                           default_unit, _below_limit(below_limit))
    return _pandas._planned(job)


def mineral_formula_columns(columns, group=None, oxygens=None, cations=None, fe3="none", volatiles=None,
                            default_unit="%"):
    """The names of the columns mineral_formula() answers for a frame with these column names."""
    return _mineral_job(columns, group, oxygens, cations, fe3, BUILT_IN_WEIGHTS, volatiles, ".", False,
                        default_unit).columns()


def mineral_formula(df, group=None, oxygens=None, cations=None, fe3="none", weights=BUILT_IN_WEIGHTS,
                    volatiles=None, errors="warn", decimal=".", negative_as_limit=False, default_unit="%",
                    below_limit=None):
    """A new DataFrame (the index of `df`) with the columns ``qelcnv-cli mineral`` appends, named
    identically: "<cation> apfu" (Fe2+ and Fe3+ apart), with iron "FeO % split" and "Fe2O3 % split", then
    "cations", "total %" and the group's end members ("Fo %", "Fa %" ...). `df` is left unchanged.

    `group` is "olivine", "pyroxene", "feldspar", "garnet" or "spinel" (its oxygens, cations and end
    members); `oxygens` (and `cations`, the ideal sum) replace its basis, `cations` alone puts the formula
    on that many cations. `fe3` is "none" (FeO and Fe2O3 as given, a total as Fe2+) or "droop" (Droop 1987,
    needs oxygens and cations). The analysis is read from the column names as ``recalc`` reads them, its
    cells below a limit as `below_limit` chooses (as for recalc()).

    A row without a formula (no oxide above 0, a limit or text where an amount is needed) has NaN
    everywhere; errors="warn", "raise" and "ignore" as for recalc()."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _mineral_job(df.columns, group, oxygens, cations, fe3, weights, volatiles, decimal, negative_as_limit,
                       default_unit, below_limit)
    values, findings = job.compute([_pandas._cells(df.iloc[:, i]) for i in job.source_columns()])
    _report(df, findings, errors, "mineral", "without a formula")
    return pd.DataFrame(values, index=df.index, columns=job.columns())


def cipw_columns():
    """The names of the columns cipw() answers: "Q norm" ... "Cs norm", the parts of Di, Hy and Ol
    ("Di Mg norm" ... "Ol Fe norm"), "Sum norm" and "DI norm" (the differentiation index)."""
    return _core.norm_columns()


def cipw(df, fe_split="lemaitre-volcanic", weights=BUILT_IN_WEIGHTS, volatiles=None, carry=None, errors="warn",
         decimal=".", negative_as_limit=False, default_unit="%", below_limit=None):
    """A new DataFrame (the index of `df`) with the standard igneous (CIPW) norm of Verma et al. (2003) of
    each row, the columns ``qelcnv-cli norm`` appends, named identically: one per normative mineral, wt %
    ("Q norm", "Or norm", ... "Cs norm", 0 where it does not form), the Mg and Fe parts of Di, Hy and Ol,
    "Sum norm" and "DI norm". `df` is left unchanged.

    Each row is first recalculated as recalc() does it with anhydrous=True (the same reading of the
    columns, `fe_split`, `weights`, `volatiles`, `carry`, `below_limit`); a CO2 column is the rock's
    carbonate (calcite).
    The norm's own molecular weights are the paper's. A row the norm cannot make (what recalc() refuses,
    no SiO2, a carbonatite, a silica deficiency no step resolves) has NaN everywhere: errors="warn" gives
    one ConversionWarning with every finding, "raise" raises ConversionError at the first such row,
    "ignore" says nothing."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _job(df.columns, fe_split, True, volatiles, False, False, False, weights, carry, decimal,
               negative_as_limit, default_unit, below_limit)
    values, findings = job.norm([_pandas._cells(df.iloc[:, i]) for i in job.source_columns()])
    _report(df, findings, errors, "cipw", "not normed")
    return pd.DataFrame(values, index=df.index, columns=cipw_columns())
