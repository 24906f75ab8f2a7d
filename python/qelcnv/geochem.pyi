from typing import Hashable, List, Literal, Optional, Sequence, Union

import pandas as pd

from . import _Weights

# Cells "<x" and "n.d.": None keeps them (a row that needs one is not computed).
_RockBelowLimit = Optional[Literal["nan", "half", "zero", "limit"]]

_FeSplit = Union[str, float]
_Group = Literal["olivine", "pyroxene", "feldspar", "garnet", "spinel"]

def recalc_columns(
    columns: Sequence[Hashable],
    fe_split: _FeSplit = ...,
    anhydrous: bool = ...,
    molecular: bool = ...,
    cations: bool = ...,
    mg_number: bool = ...,
    volatiles: Optional[Sequence[str]] = ...,
    carry: Optional[Sequence[str]] = ...,
    default_unit: Optional[str] = ...,
) -> List[str]: ...
def recalc(
    df: pd.DataFrame,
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
) -> pd.DataFrame: ...
def mineral_formula_columns(
    columns: Sequence[Hashable],
    group: Optional[_Group] = ...,
    oxygens: Optional[float] = ...,
    cations: Optional[float] = ...,
    fe3: Literal["none", "droop"] = ...,
    volatiles: Optional[Sequence[str]] = ...,
    default_unit: Optional[str] = ...,
) -> List[str]: ...
def mineral_formula(
    df: pd.DataFrame,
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
) -> pd.DataFrame: ...
def cipw_columns() -> List[str]: ...
def cipw(
    df: pd.DataFrame,
    fe_split: _FeSplit = ...,
    weights: _Weights = ...,
    volatiles: Optional[Sequence[str]] = ...,
    carry: Optional[Sequence[str]] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    decimal: Literal[".", ","] = ...,
    negative_as_limit: bool = ...,
    default_unit: Optional[str] = ...,
    below_limit: _RockBelowLimit = ...,
) -> pd.DataFrame: ...
