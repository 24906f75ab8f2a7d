"""qelcnv.geochem.mineral_formula and qelcnv.dask.mineral_formula: the tool's columns and cells, the olivine
of a course page and a laboratory's phlogopite, Droop's ferric iron, rows without a formula, refusals.

Sources: the olivine on 4 oxygens is R. April's GEOL 201 notes "Formulation" (Colgate University), printed
Si 0.989, Fe 0.870, Mn 0.012, Mg 1.140; the phlogopite on 11 oxygens is the Northern Arizona University
microprobe laboratory's worked example 6.2.4.1 "Phlogopite Mica"
(www4.nau.edu/microanalysis/Microprobe/AnalData-Mica.html), printed to 3 decimals; the garnet on 12 oxygens
is the LMU GeoWiki page "Berechnung von Mineralformeln" (geowiki.geo.lmu.de/wiki/Berechnung_von_Mineralformeln),
printed to 3 decimals (as transcribed in github.com/abuseki/hularr, tests/testthat/test-minRecalc.R); the garnets
of the tool's case are ideal formulae (Alm70 Prp20 Sps5 Grs5 and Ca3 Fe2+3 Al2.8 Fe3+1.2 Si6 O24) written as
wt % with the IUPAC 2021 weights, so their formula is known."""

import io
import pathlib
import warnings

import numpy as np
import pandas as pd
import pytest

import qelcnv
import qelcnv.geochem as geochem

GARNETS = pathlib.Path(__file__).resolve().parents[2] / "tests" / "apps" / "cli" / "cases" / "mineral_garnet_droop" \
    / "input.csv"


def olivine():
    return pd.DataFrame({"Sample": ["Colgate GEOL 201"], "SiO2": [34.96], "FeO": [36.77], "MnO": [0.52],
                         "MgO": [27.04]})


def test_olivine_as_printed():
    ours = geochem.mineral_formula(olivine(), group="olivine")
    printed = {"Si apfu": 0.989, "Fe2+ apfu": 0.870, "Mn apfu": 0.012, "Mg apfu": 1.140}
    for column, value in printed.items():
        assert abs(ours.at[0, column] - value) <= 1e-3, column
    assert ours.at[0, "Fe3+ apfu"] == 0
    assert ours.at[0, "total %"] == pytest.approx(99.29)
    assert ours.at[0, "Fo %"] + ours.at[0, "Fa %"] == pytest.approx(100)


def test_phlogopite_as_printed():
    frame = pd.DataFrame({"Sample": ["NAU Hickey Formation"], "SiO2": [37.7], "TiO2": [2.26], "Al2O3": [14.45],
                          "Cr2O3": [0.60], "FeO": [10.1], "MnO": [0.08], "MgO": [20.4], "BaO": [0.50],
                          "Na2O": [0.71], "K2O": [9.16]})
    ours = geochem.mineral_formula(frame, oxygens=11, weights="2021")
    printed = {"Si": 2.752, "Ti": 0.124, "Al": 1.243, "Cr": 0.035, "Fe2+": 0.617, "Mn": 0.005, "Mg": 2.220,
               "Ba": 0.014, "Na": 0.100, "K": 0.853}
    for cation, value in printed.items():
        assert abs(ours.at[0, cation + " apfu"] - value) <= 0.0005 + 5e-5, cation


def test_garnet_as_printed():
    frame = pd.DataFrame({"Sample": ["LMU GeoWiki"], "SiO2": [36.3], "Al2O3": [22.03], "FeO": [29.7],
                          "MnO": [1.25], "MgO": [2.13], "CaO": [8.54]})
    ours = geochem.mineral_formula(frame, oxygens=12, weights="2021")
    printed = {"Si": 2.908, "Al": 2.080, "Fe2+": 1.990, "Mn": 0.085, "Mg": 0.254, "Ca": 0.733}
    for cation, value in printed.items():
        assert abs(ours.at[0, cation + " apfu"] - value) <= 0.0005 + 5e-5, cation


@pytest.mark.parametrize("args, options", [
    (["--group", "garnet", "--fe3", "droop", "--weights", "2021"], {"group": "garnet", "fe3": "droop",
                                                                    "weights": "2021"}),
    (["--oxygens", "12", "--cations", "8"], {"oxygens": 12, "cations": 8}),
    (["--cations", "8"], {"cations": 8}),
])
def test_cells_as_the_tool_writes_them(cli, args, options):
    text = GARNETS.read_text()
    tool = pd.read_csv(io.StringIO(cli(["mineral", "--quiet", *args], text)), float_precision="round_trip")
    frame = pd.read_csv(io.StringIO(text), dtype=str, keep_default_na=False)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", qelcnv.ConversionWarning)
        ours = geochem.mineral_formula(frame, **options)
    assert list(tool.columns) == list(frame.columns) + list(ours.columns)
    named = {k: v for k, v in options.items() if k != "weights"}
    assert list(ours.columns) == geochem.mineral_formula_columns(frame.columns, **named)
    # The tool writes the shortest text that reads back as the same double: equal, not close.
    assert np.array_equal(tool[list(ours.columns)].to_numpy(), ours.to_numpy(), equal_nan=True)


def test_droop_finds_the_ferric_iron():
    frame = pd.read_csv(GARNETS).iloc[:2]
    ours = geochem.mineral_formula(frame, group="garnet", fe3="droop", weights="2021")
    assert ours["Fe3+ apfu"].tolist() == pytest.approx([0, 1.2], abs=1e-4)
    assert ours["Fe2+ apfu"].tolist() == pytest.approx([4.2, 3.0], abs=1e-4)
    assert ours["cations"].tolist() == pytest.approx([16, 16])
    assert ours["Alm %"].tolist() == pytest.approx([70, 50], abs=1e-3)
    assert ours.at[1, "Fe2O3 % split"] == pytest.approx(9.7487, abs=1e-3)


def test_rows_without_a_formula():
    frame = pd.read_csv(GARNETS, dtype={"SiO2": str})
    with pytest.warns(qelcnv.ConversionWarning, match="mineral: 2 row") as caught:
        ours = geochem.mineral_formula(frame, group="garnet", fe3="droop")
    codes = {f.code for f in caught[0].message.findings}
    assert codes == {"needs-amount", "no-oxygen", "ferric-clipped", "cation-sum"}
    assert ours.iloc[2:4].isna().all().all()
    assert ours.iloc[4].notna().all()
    with pytest.raises(qelcnv.ConversionError, match="below the detection limit"):
        geochem.mineral_formula(frame, group="garnet", errors="raise")


def test_refusals():
    with pytest.raises(ValueError, match="needs its basis"):
        geochem.mineral_formula(olivine())
    with pytest.raises(ValueError, match="mica"):
        geochem.mineral_formula(olivine(), group="mica")
    with pytest.raises(ValueError, match="Droop"):
        geochem.mineral_formula(olivine(), oxygens=4, fe3="droop")
    with pytest.raises(ValueError, match="fe3"):
        geochem.mineral_formula(olivine(), group="olivine", fe3="wet chemistry")
    with pytest.raises(qelcnv.ConversionError, match="no oxide"):
        geochem.mineral_formula(pd.DataFrame({"Sample": ["a"], "LOI": [1.0]}), group="olivine")


def test_dask_partitions_as_pandas():
    dd = pytest.importorskip("dask.dataframe")
    import qelcnv.dask

    frame = pd.read_csv(GARNETS).iloc[[0, 1, 4]]
    lazy = qelcnv.dask.mineral_formula(dd.from_pandas(frame, npartitions=2), group="garnet", fe3="droop")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", qelcnv.ConversionWarning)
        whole = geochem.mineral_formula(frame, group="garnet", fe3="droop")
        pd.testing.assert_frame_equal(lazy.compute(), whole)
