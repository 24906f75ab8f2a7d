from typing import Literal, Optional, Sequence, Union

import dask.dataframe as dd

from . import _Weights

def convert_frame(
    ddf: dd.DataFrame,
    to: Union[str, Sequence[str]],
    source: Optional[str] = ...,
    digits: Optional[int] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
    weights: _Weights = ...,
) -> dd.DataFrame: ...
