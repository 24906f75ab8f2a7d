"""The command-line tool's ``convert`` on Dask data frames, one partition at a time.

It runs on any Dask scheduler, a ``distributed`` cluster included; the workers
must import qelcnv themselves (PYTHONPATH or an installed package). Warnings
raised on workers do not reach the client: with errors="warn" failed cells are
NaN without a word; errors="raise" raises ConversionError when computed.
"""

import numpy as np

from . import BUILT_IN_WEIGHTS
from . import pandas as _pandas

__all__ = ["convert_frame"]


def _convert_partition(partition, to, source, digits, errors, weights):
    return _pandas.convert_frame(partition, to, source=source, digits=digits, errors=errors, weights=weights)


def convert_frame(ddf, to, source=None, digits=None, errors="warn", weights=BUILT_IN_WEIGHTS):
    """A lazy copy of the dask.dataframe `ddf` with one float64 column appended
    per target label in `to`, as qelcnv.pandas.convert_frame() gives it, by
    map_partitions with the result's meta declared; every worker's engines use
    the atomic weights `weights`. Labels and weights are checked and sources
    chosen at once (ConversionError, ValueError); cells when computed. Warnings
    raised on workers of a distributed cluster do not reach the client."""
    if errors not in _pandas._ERRORS:
        raise ValueError(f"errors must be one of {_pandas._ERRORS}, not {errors!r}")
    targets = [target for target, _ in _pandas.plan(ddf.columns, to, source, weights)]
    meta = ddf._meta.copy()
    for target in targets:
        meta[target] = np.array([], dtype=np.float64)
    return ddf.map_partitions(_convert_partition, targets, source, digits, errors, weights, meta=meta)
