//! A short tour of the derive: `cargo run --example tour`.

use std::borrow::Cow;
use vornquil::VornQuil;
use vornquil_derive::VornQuil;

/// Borrows nothing, so it is copied whole.
#[derive(VornQuil, Clone, Copy, Debug)]
pub struct Version(pub u8, pub u8);

/// Borrows nothing and is not `Copy`, so it asks to be cloned.
#[derive(VornQuil, Clone, Debug)]
struct Author(#[vornquil(clone)] String);

/// Has a lifetime, so it is rebuilt field by field.
#[derive(VornQuil, Debug)]
struct Article<'a> {
    title: Cow<'a, str>,
    version: Version,
    #[vornquil(clone)]
    author: Author,
}

/// Has no lifetime of its own, but its argument may have one.
#[derive(VornQuil, Debug)]
enum Lookup<#[vornquil(may_borrow)] T> {
    Found(T),
    Missing,
}

fn describe(result: &str, source: &str) -> &'static str {
    if std::ptr::eq(result, source) {
        "borrowed from the source"
    } else {
        "a copy of its own"
    }
}

fn main() {
    println!("The copying form");
    let version = Version(1, 4);
    let author = Author("Ada".to_owned());
    println!("  copied: {:?}", Version::vorn_quil(&version));
    println!("  cloned: {:?}", Author::vorn_quil(&author));

    println!("The borrowing form");
    let owned = Article { title: Cow::Owned("On engines".to_owned()), version, author };
    let view = Article::vorn_quil(&owned);
    println!("  {view:?}");
    println!("  the title is {}", describe(&view.title, &owned.title));
    println!("  the author, marked `clone`, is {}", describe(&view.author.0, &owned.author.0));

    println!("A parameter marked `may_borrow`");
    for lookup in [Lookup::Found(owned), Lookup::Missing] {
        match (Lookup::<Article>::vorn_quil(&lookup), &lookup) {
            (Lookup::Found(view), Lookup::Found(owned)) => {
                println!("  Found: the title is {}", describe(&view.title, &owned.title));
            }
            (other, _) => println!("  {other:?}"),
        }
    }
}
