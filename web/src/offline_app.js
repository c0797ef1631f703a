// The app folder's page keeps itself for use without a network through its service worker. A new
// version on the server brings a new worker, which takes over from the one that gave this page:
// the page then offers a button that reloads it into the new version.

// `banner`: where the button goes; `words`: its label.
export function keepForOffline(banner, words) {
    if (navigator.serviceWorker.controller)
        navigator.serviceWorker.addEventListener("controllerchange", () => {
            const reload = document.createElement("button");
            reload.type = "button";
            reload.textContent = words;
            reload.addEventListener("click", () => location.reload());
            banner.replaceChildren(reload);
        }, { once: true });
    navigator.serviceWorker.register("service-worker.js");
}
