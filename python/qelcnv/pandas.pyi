from typing import Hashable, List, Literal, Optional, Sequence, Tuple, Union

import pandas as pd

def plan(columns: Sequence[Hashable], to: Union[str, Sequence[str]], source: Optional[str] = ...) -> List[Tuple[str, Hashable]]: ...
def convert_frame(
    df: pd.DataFrame,
    to: Union[str, Sequence[str]],
    source: Optional[str] = ...,
    digits: Optional[int] = ...,
    errors: Literal["warn", "raise", "ignore"] = ...,
) -> pd.DataFrame: ...
