from typing import Literal, Optional, Sequence, Union

import dask.dataframe as dd

from . import _Weights
from .geochem import _FeSplit, _Group, _RockBelowLimit
from .pandas import _BelowLimit

def convert_frame(
    ddf: dd.DataFrame,
    to: Union[str, Sequence[str]],
    source: Optional[str] = ...,
    digits: Optional[int] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    weights: _Weights = ...,
    below_limit: _BelowLimit = ...,
    negative_as_limit: bool = ...,
    decimal: Literal[".", ","] = ...,
    default_unit: Optional[str] = ...,
    overwrite: bool = ...,
) -> dd.DataFrame: ...
def recalc(
    ddf: dd.DataFrame,
    fe_split: _FeSplit = ...,
    anhydrous: bool = ...,
    volatiles: Optional[Sequence[str]] = ...,
    molecular: bool = ...,
    cations: bool = ...,
    mg_number: bool = ...,
    weights: _Weights = ...,
    carry: Optional[Sequence[str]] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    decimal: Literal[".", ","] = ...,
    negative_as_limit: bool = ...,
    default_unit: Optional[str] = ...,
    below_limit: _RockBelowLimit = ...,
) -> dd.DataFrame: ...
def mineral_formula(
    ddf: dd.DataFrame,
    group: Optional[_Group] = ...,
    oxygens: Optional[float] = ...,
    cations: Optional[float] = ...,
    fe3: Literal["none", "droop"] = ...,
    weights: _Weights = ...,
    volatiles: Optional[Sequence[str]] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    decimal: Literal[".", ","] = ...,
    negative_as_limit: bool = ...,
    default_unit: Optional[str] = ...,
    below_limit: _RockBelowLimit = ...,
) -> dd.DataFrame: ...
def cipw(
    ddf: dd.DataFrame,
    fe_split: _FeSplit = ...,
    weights: _Weights = ...,
    volatiles: Optional[Sequence[str]] = ...,
    carry: Optional[Sequence[str]] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    decimal: Literal[".", ","] = ...,
    negative_as_limit: bool = ...,
    default_unit: Optional[str] = ...,
    below_limit: _RockBelowLimit = ...,
) -> dd.DataFrame: ...
