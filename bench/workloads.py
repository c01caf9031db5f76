"""The Rust code that the benchmark compiles."""

PRELUDE = "#![allow(dead_code)]\nuse std::borrow::Cow;\n"
CLONE = "#[vornquil(clone)]"
FIELDS = [
    "a{}: &'a str",
    "b{}: u32",
    "c{}: Cow<'a, str>",
    "d{}: Option<&'a T>",
    "e{}: T",
    CLONE + " f{}: String",
    "g{}: Option<Cow<'a, [u8]>>",
    "h{}: bool",
]


def many_structs(derive):
    fields = ", ".join(field.format("") for field in FIELDS)
    structs = (f"#[derive({derive})] pub struct S{n}<'a, T> {{ {fields} }}\n" for n in range(1000))
    return PRELUDE + "".join(structs)


def one_struct(field_count):
    fields = ",\n".join(FIELDS[n % len(FIELDS)].format(n) for n in range(field_count))
    return PRELUDE + f"#[derive(vornquil_derive::VornQuil)] pub struct S<'a, T> {{ {fields} }}\n"


def idle_derive_crate(directory):
    """A derive that does nothing, with an empty build script."""
    (directory / "src").mkdir(parents=True, exist_ok=True)
    (directory / "Cargo.toml").write_text(
        '[package]\nname = "idle"\nedition = "2021"\n[lib]\nproc-macro = true\n[workspace]\n'
    )
    (directory / "build.rs").write_text("fn main() {}\n")
    (directory / "src" / "lib.rs").write_text(
        "use proc_macro::TokenStream;\n"
        "#[proc_macro_derive(Idle)]\n"
        "pub fn idle(_: TokenStream) -> TokenStream { TokenStream::new() }\n"
    )
    return directory
