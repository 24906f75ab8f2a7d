"""The choice of atomic weights and of the oxide of each element, and labels with a total mark."""

import dask.dataframe as dd
import pandas as pd
import pytest

import qelcnv
import qelcnv.dask
import qelcnv.pandas

FRAME = pd.DataFrame({"S %": [12.5, 0.4]})


@pytest.mark.parametrize("weights, formula, molar_mass", [
    ("built-in", "CuSO4*5H2O", 249.6856),
    ("2021", "H2O", 18.015),
    ("2021", "CaCO3", 100.086),
    ("2021", "CuSO4*5H2O", 249.677),
])
def test_weights_give_molar_masses(weights, formula, molar_mass):
    assert qelcnv.analyse(formula, weights=weights).molar_mass == pytest.approx(molar_mass, abs=0.001)


@pytest.mark.parametrize("weights", ["built-in", "2021"])
def test_conversion_follows_the_molar_masses(weights):
    ratio = (qelcnv.analyse("SO3", weights=weights).molar_mass / qelcnv.analyse("S", weights=weights).molar_mass)
    assert qelcnv.convert(12.5, "S %", "SO3 %", weights=weights) == pytest.approx(12.5 * ratio, rel=1e-6)
    frame = qelcnv.pandas.convert_frame(FRAME, "SO3 %", weights=weights)
    assert frame["SO3 %"].tolist() == qelcnv.convert(FRAME["S %"], "S %", "SO3 %", weights=weights).tolist()


def test_2021_weights_give_other_answers():
    assert qelcnv.convert(12.5, "S %", "SO3 %", weights="2021") != qelcnv.convert(12.5, "S %", "SO3 %")


@pytest.mark.parametrize("oxides, formula, symbol, oxide, total", [
    (True, "CuSO4*5H2O", "S", "SO", 87.184),
    ({}, "CuSO4*5H2O", "S", "SO", 87.184),
    ({"S": "SO3"}, "CuSO4*5H2O", "S", "SO3", 100.0),
    ({"S": "SO3", "Fe": "FeO"}, "FeSO4*7H2O", "Fe", "FeO", 100.0),
    ({"Fe": "Fe3O4"}, "Fe3O4", "Fe", "Fe3O4", 100.0),
])
def test_oxide_choices(oxides, formula, symbol, oxide, total):
    elements = qelcnv.analyse(formula, oxides=oxides).elements
    assert {e.symbol: e.oxide for e in elements}[symbol] == oxide
    assert sum(e.oxide_weight_percent for e in elements) == pytest.approx(total, abs=0.01)


REFUSING_CALLS = {
    "analyse": lambda w: qelcnv.analyse("H2O", weights=w),
    "check_formula": lambda w: qelcnv.check_formula("H2O", weights=w),
    "check_conversion": lambda w: qelcnv.check_conversion("S %", "1", "SO3 %", weights=w),
    "check_conversion, no label": lambda w: qelcnv.check_conversion("S", "1", "SO3 %", weights=w),
    "convert": lambda w: qelcnv.convert(1, "S %", "SO3 %", weights=w),
    "pandas": lambda w: qelcnv.pandas.convert_frame(FRAME, "SO3 %", weights=w),
    "dask": lambda w: qelcnv.dask.convert_frame(dd.from_pandas(FRAME, npartitions=1), "SO3 %", weights=w),
}


@pytest.mark.parametrize("call", REFUSING_CALLS.values(), ids=REFUSING_CALLS.keys())
def test_unknown_weights_raise_value_error(call):
    with pytest.raises(ValueError, match='^"1999" is not an atomic weight table') as caught:
        call("1999")
    assert type(caught.value) is ValueError


@pytest.mark.parametrize("oxides, message", [
    ({"S": "FeO"}, '^"FeO" is not an oxide of S'),
    ({"O": "O2"}, "^Oxygen takes no oxide"),
    ({"S": "SO3", "Xx": "XxO"}, '"Xx" is not an element symbol.'),
])
def test_refused_oxides_raise_value_error(oxides, message):
    with pytest.raises(ValueError, match=message) as caught:
        qelcnv.analyse("CuSO4", oxides=oxides)
    assert type(caught.value) is ValueError


def test_oxide_formula_must_be_text():
    with pytest.raises(TypeError, match="the oxide of S"):
        qelcnv.analyse("CuSO4", oxides={"S": 3})


@pytest.mark.parametrize("source, target", [("FeOT %", "Fe2O3T %"), ("FeTOT ppm", "FeOT %")])
def test_total_mark_gives_no_finding(source, target):
    assert qelcnv.check_conversion(source, "10", target) == []


def test_total_iron_as_ferric_oxide():
    assert qelcnv.convert(10, "FeOT %", "Fe2O3T %") == pytest.approx(11.113, abs=0.0005)
