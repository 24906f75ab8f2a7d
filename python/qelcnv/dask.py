"""The command-line tool's ``convert``, ``recalc``, ``mineral`` and ``norm`` on Dask data frames, one partition at
a time.

It runs on any Dask scheduler, a ``distributed`` cluster included; the workers
must import qelcnv themselves (PYTHONPATH or an installed package). Warnings
raised on the workers of a cluster stay there; errors="raise" raises
ConversionError on the client when computed, with its findings.
"""

import numpy as np
import pandas as pd

from . import BUILT_IN_WEIGHTS
from . import geochem as _geochem
from . import pandas as _pandas

__all__ = ["cipw", "convert_frame", "recalc", "mineral_formula"]


def _convert_partition(partition, to, options):
    return _pandas.convert_frame(partition, to, **options)


def convert_frame(ddf, to, source=None, digits=None, errors="warn", weights=BUILT_IN_WEIGHTS, below_limit="nan",
                  negative_as_limit=False, decimal=".", default_unit=None, overwrite=False):
    """A lazy copy of the dask.dataframe `ddf` with one column appended per
    target label in `to`, as qelcnv.pandas.convert_frame() gives it (the same
    arguments), by map_partitions with the result's meta declared. Labels,
    weights and the other arguments are checked and sources chosen at once
    (ConversionError, ValueError, TypeError); cells when computed. Warnings name
    the frame's own row labels, on every scheduler."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _pandas._job(ddf.columns, to, source, digits, weights, below_limit, negative_as_limit, decimal,
                       default_unit)
    targets = job.targets()
    existing = [t for t in targets if t in ddf.columns]
    if existing and not overwrite:
        raise ValueError(f"the frame already has a column {existing[0]!r}: pass overwrite=True to replace it")
    meta = ddf._meta.copy()
    dtype = object if below_limit == "text" else np.float64
    for target in targets:
        meta[target] = np.array([], dtype=dtype)
    options = {"source": source, "digits": digits, "errors": errors, "weights": weights, "below_limit": below_limit,
               "negative_as_limit": negative_as_limit, "decimal": decimal, "default_unit": default_unit,
               "overwrite": overwrite}
    return ddf.map_partitions(_convert_partition, targets, options, meta=meta)


def _recalc_partition(partition, options):
    return _geochem.recalc(partition, **options)


def recalc(ddf, fe_split="lemaitre-volcanic", anhydrous=True, volatiles=None, molecular=False, cations=False,
           mg_number=False, weights=BUILT_IN_WEIGHTS, carry=None, errors="warn", decimal=".",
           negative_as_limit=False, default_unit="%", below_limit=None):
    """A lazy dask.dataframe with the columns qelcnv.geochem.recalc() answers for each partition of `ddf`
    (the same arguments), by map_partitions with the result's meta declared: "Iron from" of texts, the
    others float64. The column names and arguments are checked at once; cells when computed."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _geochem._job(ddf.columns, fe_split, anhydrous, volatiles, molecular, cations, mg_number, weights, carry,
                        decimal, negative_as_limit, default_unit, below_limit)
    names = job.columns()
    meta = pd.DataFrame({names[0]: np.array([], dtype=object)}, index=ddf._meta.index)
    for name in names[1:]:
        meta[name] = np.array([], dtype=np.float64)
    options = {"fe_split": fe_split, "anhydrous": anhydrous, "volatiles": volatiles, "molecular": molecular,
               "cations": cations, "mg_number": mg_number, "weights": weights, "carry": carry, "errors": errors,
               "decimal": decimal, "negative_as_limit": negative_as_limit, "default_unit": default_unit,
               "below_limit": below_limit}
    return ddf.map_partitions(_recalc_partition, options, meta=meta)


def _mineral_partition(partition, options):
    return _geochem.mineral_formula(partition, **options)


def mineral_formula(ddf, group=None, oxygens=None, cations=None, fe3="none", weights=BUILT_IN_WEIGHTS,
                    volatiles=None, errors="warn", decimal=".", negative_as_limit=False, default_unit="%",
                    below_limit=None):
    """A lazy dask.dataframe with the columns qelcnv.geochem.mineral_formula() answers for each partition
    of `ddf` (the same arguments), all float64, by map_partitions. The column names and arguments are
    checked at once; cells when computed."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    job = _geochem._mineral_job(ddf.columns, group, oxygens, cations, fe3, weights, volatiles, decimal,
                                negative_as_limit, default_unit, below_limit)
    meta = pd.DataFrame({name: np.array([], dtype=np.float64) for name in job.columns()}, index=ddf._meta.index)
    options = {"group": group, "oxygens": oxygens, "cations": cations, "fe3": fe3, "weights": weights,
               "volatiles": volatiles, "errors": errors, "decimal": decimal, "negative_as_limit": negative_as_limit,
               "default_unit": default_unit, "below_limit": below_limit}
    return ddf.map_partitions(_mineral_partition, options, meta=meta)


def _cipw_partition(partition, options):
    return _geochem.cipw(partition, **options)


def cipw(ddf, fe_split="lemaitre-volcanic", weights=BUILT_IN_WEIGHTS, volatiles=None, carry=None, errors="warn",
         decimal=".", negative_as_limit=False, default_unit="%", below_limit=None):
    """A lazy dask.dataframe with the norm qelcnv.geochem.cipw() answers for each partition of `ddf` (the
    same arguments), by map_partitions with the result's meta declared (every column float64). The column
    names and arguments are checked at once; cells when computed."""
    _pandas._choice(errors, "errors", _pandas._ERRORS)
    _geochem._job(ddf.columns, fe_split, True, volatiles, False, False, False, weights, carry, decimal,
                  negative_as_limit, default_unit, below_limit)
    meta = pd.DataFrame({name: np.array([], dtype=np.float64) for name in _geochem.cipw_columns()},
                        index=ddf._meta.index)
    options = {"fe_split": fe_split, "weights": weights, "volatiles": volatiles, "carry": carry, "errors": errors,
               "decimal": decimal, "negative_as_limit": negative_as_limit, "default_unit": default_unit,
               "below_limit": below_limit}
    return ddf.map_partitions(_cipw_partition, options, meta=meta)
