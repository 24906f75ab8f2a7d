from typing import Any, Dict, List, Optional, Sequence, Union, overload

import numpy as np
import numpy.typing as npt

AUTOMATIC_DIGITS: int

class Finding:
    severity: str
    code: str
    position: int
    length: int
    message: str
    field: str
    def __init__(self, severity: str, code: str, position: int, length: int, message: str, field: str) -> None: ...
    def to_dict(self) -> Dict[str, Any]: ...

class Element:
    symbol: str
    atoms: float
    atomic_percent: float
    weight_percent: float
    oxide: str
    oxide_weight_percent: float
    def to_dict(self) -> Dict[str, Any]: ...

class Composition:
    formula: str
    molar_mass: float
    elements: List[Element]
    findings: List[Finding]
    def to_dict(self) -> Dict[str, Any]: ...

class FormulaError(ValueError):
    findings: List[Finding]
    def __init__(self, message: str, findings: List[Finding]) -> None: ...

class ConversionError(ValueError):
    findings: List[Finding]
    def __init__(self, message: str, findings: List[Finding]) -> None: ...

class ConversionWarning(UserWarning): ...

def analyse(formula: str, oxides: bool = ...) -> Composition: ...
def check_formula(text: str) -> List[Finding]: ...
def check_conversion(source: str, value: Union[str, float], target: str) -> List[Finding]: ...
@overload
def convert(values: Union[float, str], source: str, target: str, digits: Optional[int] = ...) -> float: ...
@overload
def convert(
    values: Union[Sequence[Union[float, str]], npt.ArrayLike], source: str, target: str, digits: Optional[int] = ...
) -> npt.NDArray[np.float64]: ...
