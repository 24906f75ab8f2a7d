"""qelcnv.geochem.recalc and qelcnv.dask.recalc: the tool's columns and cells, SINCLAS's adjusted
analyses, iron conserved, the input left unchanged, rows that cannot be recalculated."""

import io
import pathlib
import warnings

import numpy as np
import pandas as pd
import pytest

import qelcnv
import qelcnv.geochem as geochem

FIXTURE = pathlib.Path(__file__).resolve().parents[2] / "tests" / "recalc" / "data" / "sinclas-verma.csv"
CARRY = ["Ba", "Cr=Cr2O3", "Cs", "Li", "Ni=NiO", "Rb", "Sr", "V=V2O3", "Zr", "F", "Cl"]
OXIDES = ["SiO2", "TiO2", "Al2O3", "Fe2O3", "FeO", "MnO", "MgO", "CaO", "Na2O", "K2O", "P2O5"]


@pytest.fixture
def sinclas():
    # Round-trip parsing: the numbers the tool reads from the same texts.
    return pd.read_csv(FIXTURE, dtype={"SAMPLE NAME": object}, float_precision="round_trip")


def basalt(**cells):
    row = {"Sample": "basalt", "SiO2 %": 49.5, "TiO2 %": 2.5, "Al2O3 %": 13.5, "Fe2O3 %": 2.0, "FeO %": 9.2,
           "MnO %": 0.17, "MgO %": 7.3, "CaO %": 11.2, "Na2O %": 2.3, "K2O %": 0.5, "P2O5 %": 0.25, "LOI": 0.4}
    row.update(cells)
    return pd.DataFrame([row])


def test_cells_as_the_tool_writes_them(sinclas, cli):
    args = ["recalc", "--anhydrous", "--molecular", "--cations", "--mg-number", "--weights", "2021", "--quiet",
            "--carry", ",".join(CARRY), "--fe-split", "lemaitre-volcanic"]
    tool = pd.read_csv(io.StringIO(cli(args, FIXTURE.read_text())), dtype={"SAMPLE NAME": object},
                       float_precision="round_trip")
    ours = geochem.recalc(sinclas, molecular=True, cations=True, mg_number=True, weights="2021", carry=CARRY)
    assert list(tool.columns) == list(sinclas.columns) + list(ours.columns)
    appended = tool[list(ours.columns)]
    assert appended["Iron from"].tolist() == ours["Iron from"].tolist()
    numbers = list(ours.columns[1:])
    # The tool writes the shortest text that reads back as the same double: equal, not close.
    assert np.array_equal(appended[numbers].to_numpy(), ours[numbers].to_numpy(), equal_nan=True)


def test_sinclas_adjusted_majors_and_mg_number(sinclas):
    ours = geochem.recalc(sinclas, mg_number=True, weights="2021", carry=CARRY)
    traces = sinclas["Ba ppm"].notna()
    for oxide in OXIDES:
        difference = (ours[f"{oxide} % adj"] - sinclas[oxide.upper() + "ADJ"]).abs()
        assert (difference[~traces] < 1e-3).all(), oxide
        # SINCLAS scales carried trace oxides apart from the majors (see tests/recalc/data/README.md).
        assert (difference[traces] < 3e-3).all(), oxide
    assert ((ours["Mg#"] - sinclas["VAL_MG"]).abs() < 1e-3).all()


@pytest.mark.parametrize("fe_split", [0, 0.5, 1, "0.8", "fe3=0", "fe3=0.3", "fe3=1", "lemaitre-volcanic",
                                      "lemaitre-plutonic", "as-analysed"])
@pytest.mark.parametrize("weights", ["built-in", "2021"])
def test_iron_conserved_and_sum_100(fe_split, weights):
    ours = geochem.recalc(basalt(), fe_split=fe_split, weights=weights)
    masses = {f: qelcnv.analyse(f, weights=weights).molar_mass for f in ("FeO", "Fe2O3")}
    factor = masses["Fe2O3"] / (2 * masses["FeO"])  # single-precision masses: a looser check than the engine's
    scale = ours["Total % volatile-free"][0] / 100
    iron = (ours["FeO % adj"][0] * factor + ours["Fe2O3 % adj"][0]) * scale
    assert iron == pytest.approx(ours["Fe2O3T % calc"][0], rel=1e-6)
    assert sum(ours[f"{oxide} % adj"][0] for oxide in OXIDES) == pytest.approx(100, abs=1e-9)


def test_input_frame_unchanged():
    frame = basalt()
    copy = frame.copy()
    ours = geochem.recalc(frame, mg_number=True)
    pd.testing.assert_frame_equal(frame, copy)
    assert ours.index.equals(frame.index)


@pytest.mark.parametrize("cells, code", [
    ({"SiO2 %": np.nan}, "no-silica"),
    ({"MnO %": "<0.01"}, "needs-amount"),
    ({"FeO %": np.nan, "Fe2O3 %": np.nan}, "no-iron"),
])
def test_rows_not_recalculated(cells, code):
    frame = pd.concat([basalt(), basalt(**cells)], ignore_index=True)
    with pytest.warns(qelcnv.ConversionWarning) as caught:
        ours = geochem.recalc(frame, mg_number=True)
    assert [f.code for f in caught[0].message.findings] == [code]
    assert ours.iloc[1, 1:].isna().all() and ours["Iron from"][1] is None
    assert ours.iloc[0, 1:].notna().all()
    with pytest.raises(qelcnv.ConversionError, match="row 1"):
        geochem.recalc(frame, errors="raise")
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        geochem.recalc(frame, errors="ignore")


@pytest.mark.parametrize("choice, cell, given", [
    ("half", "<0.2", 0.1),
    ("zero", "<0.2", 0.0),
    ("limit", "< 0.2", 0.2),
    ("nan", "<0.2", np.nan),
    ("zero", "n.d.", 0.0),
    ("nan", "n.d.", np.nan),
])
def test_below_limit_as_the_amount_chosen(choice, cell, given):
    """A "<x" or "n.d." cell recalculates, norms and makes a formula as the amount below_limit makes it."""
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        for function in (geochem.recalc, geochem.cipw):
            pd.testing.assert_frame_equal(function(basalt(**{"MnO %": cell}), fe_split=0.8, below_limit=choice),
                                          function(basalt(**{"MnO %": given}), fe_split=0.8))
    olivine = pd.DataFrame({"SiO2": [34.96], "FeO": [36.77], "MnO": [cell], "MgO": [27.04]})
    pd.testing.assert_frame_equal(geochem.mineral_formula(olivine, group="olivine", below_limit=choice),
                                  geochem.mineral_formula(olivine.assign(MnO=[given]), group="olivine"))


def test_below_limit_kept_or_refused():
    with pytest.warns(qelcnv.ConversionWarning, match="recalc: 1 row") as caught:
        kept = geochem.recalc(basalt(**{"MnO %": "n.d."}), below_limit="half")  # "n.d." gives no limit to halve
    assert [f.code for f in caught[0].message.findings] == ["needs-amount"] and kept.iloc[0, 1:].isna().all()
    with pytest.raises(ValueError, match="below_limit"):
        geochem.cipw(basalt(), below_limit="text")


def test_refusals():
    with pytest.raises(ValueError, match="fe_split"):
        geochem.recalc(basalt(), fe_split="middlemost")
    with pytest.raises(ValueError):
        geochem.recalc(basalt(), weights="1995")
    with pytest.raises(qelcnv.ConversionError, match="no oxide"):
        geochem.recalc(pd.DataFrame({"Sample": ["a"], "LOI": [1.0]}))


def test_dask_partitions_as_pandas(sinclas):
    dd = pytest.importorskip("dask.dataframe")
    import qelcnv.dask

    lazy = qelcnv.dask.recalc(dd.from_pandas(sinclas, npartitions=3), cations=True, mg_number=True)
    whole = geochem.recalc(sinclas, cations=True, mg_number=True)
    assert list(lazy.columns) == list(whole.columns)
    assert lazy._meta.dtypes["Iron from"] == object and (lazy._meta.dtypes.iloc[1:] == np.float64).all()
    pd.testing.assert_frame_equal(lazy.compute(), whole)


# The standard igneous norm: SINCLAS's published norms (tests/norm/data/sinclas-norms.csv, SINCLAS output as
# shipped in pyrolite's test data; see its README), the tool's cells, findings, Dask.
NORM_FIXTURE = FIXTURE.parents[2] / "norm" / "data" / "sinclas-norms.csv"
RAW = ["SIO2", "TIO2", "AL2O3", "FE2O3", "FEO", "FE2O3T", "FEOT", "MNO", "MGO", "CAO", "NA2O", "K2O", "P2O5", "CO2",
       "LOI", "H2OP", "H2OM"]
SINCLAS_NORM = {"Q": "Q", "Or": "OR", "Ab": "AB", "An": "AN", "Lc": "LC", "Ne": "NE", "Kp": "KP", "C": "C",
                "Ac": "AC", "Ns": "NS", "Ks": "KS", "Wo": "WO", "Hy": "HY", "Ol": "OL", "Mt": "MT", "Hm": "HE",
                "Il": "IL", "Tn": "SPH", "Pf": "PER", "Ru": "RU", "Ap": "AP", "Z": "ZIR", "Cs": "CS"}


@pytest.fixture
def sinclas_norms():
    frame = pd.read_csv(NORM_FIXTURE, dtype={"SAMPLE NAME": object}, float_precision="round_trip")
    # SINCLAS leaves CO2 out of a row whose minor elements it does not use (446, 516): so must we.
    frame.loc[frame["CO2ADJ"].fillna(0) == 0, "CO2"] = np.nan
    return frame[frame["BAOADJ"].fillna(0) == 0].reset_index(drop=True)  # no minor elements: see the README


def test_cipw_sinclas_norms(sinclas_norms):
    raw = sinclas_norms[["SAMPLE NAME"] + RAW]
    before = raw.copy()
    with pytest.warns(qelcnv.ConversionWarning, match="cipw: 0 row") as caught:
        ours = geochem.cipw(raw, weights="2021")
    # Three charnockites hold more P2O5 than their CaO takes for apatite.
    assert {f.code for f in caught[0].message.findings} == {"norm-leftover"}
    pd.testing.assert_frame_equal(raw, before)
    assert list(ours.columns) == geochem.cipw_columns() and ours.index.equals(raw.index)
    for mineral, theirs in SINCLAS_NORM.items():
        assert ((ours[f"{mineral} norm"] - sinclas_norms[theirs + "_NORM"]).abs() < 0.01).all(), mineral
    # SINCLAS's diopside column adds the rock's wollastonite.
    diopside = sinclas_norms["DI_NORM"] - sinclas_norms["WO_NORM"]
    assert ((ours["Di norm"] - diopside).abs() < 0.01).all()
    assert ((ours["DI norm"] - sinclas_norms["DI"]).abs() < 0.01).all()
    # SINCLAS counts P2O5 beyond the CaO of apatite (FREEOX) in its sum; the norm leaves it out.
    assert ((ours["Sum norm"] - (100 - sinclas_norms["FREEOX"])).abs() < 1e-6).all()


def test_cipw_cells_as_the_tool_writes_them(sinclas_norms, cli):
    raw = sinclas_norms[["SAMPLE NAME"] + RAW]
    tool = pd.read_csv(io.StringIO(cli(["norm", "--quiet"], raw.to_csv(index=False))),
                       dtype={"SAMPLE NAME": object}, float_precision="round_trip")
    ours = geochem.cipw(pd.read_csv(io.StringIO(raw.to_csv(index=False)), dtype={"SAMPLE NAME": object},
                                    float_precision="round_trip"), errors="ignore")
    assert list(tool.columns) == list(raw.columns) + list(ours.columns)
    assert np.array_equal(tool[list(ours.columns)].to_numpy(), ours.to_numpy(), equal_nan=True)


@pytest.mark.parametrize("cells, code", [
    ({"SiO2 %": np.nan}, "no-silica"),
    ({"CO2 %": 45.0, "CaO %": 60.0}, "carbonatite"),
    ({"SiO2 %": 5.0, "MgO %": 40.0}, "silica-deficit"),
])
def test_rows_not_normed(cells, code):
    frame = pd.concat([basalt(**{"CO2 %": 0.2}), basalt(**{"CO2 %": 0.2, **cells})], ignore_index=True)
    with pytest.warns(qelcnv.ConversionWarning, match="cipw: 1 row") as caught:
        ours = geochem.cipw(frame, fe_split=0.8)
    assert [f.code for f in caught[0].message.findings] == [code]
    assert ours.iloc[1].isna().all() and ours.iloc[0].notna().all()
    assert ours["Cc norm"][0] > 0
    with pytest.raises(qelcnv.ConversionError, match="row 1"):
        geochem.cipw(frame, fe_split=0.8, errors="raise")


def test_dask_cipw_as_pandas(sinclas_norms):
    dd = pytest.importorskip("dask.dataframe")
    import qelcnv.dask

    raw = sinclas_norms[["SAMPLE NAME"] + RAW]
    lazy = qelcnv.dask.cipw(dd.from_pandas(raw, npartitions=3), errors="ignore")
    assert (lazy._meta.dtypes == np.float64).all()
    pd.testing.assert_frame_equal(lazy.compute(), geochem.cipw(raw, errors="ignore"))
