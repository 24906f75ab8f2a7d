from typing import Hashable, List, Literal, Optional, Sequence, Tuple, Union

import pandas as pd

from . import _Weights

def plan(
    columns: Sequence[Hashable], to: Union[str, Sequence[str]], source: Optional[str] = ..., weights: _Weights = ...
) -> List[Tuple[str, Hashable]]: ...
def convert_frame(
    df: pd.DataFrame,
    to: Union[str, Sequence[str]],
    source: Optional[str] = ...,
    digits: Optional[int] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    weights: _Weights = ...,
) -> pd.DataFrame: ...
